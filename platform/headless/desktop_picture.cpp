// desktop_picture.cpp — loading the headless desktop.
#include "headless/desktop_picture.h"

#include "image/default_desktop.h"

namespace plat {

// Supplies the starting picture, either built to the screen's size or read from a file. The screen
// size plays no part for a file, and error is written only when reading fails.
bool LoadDesktopPicture(const std::string& path, int screenWidth, int screenHeight, RgbImage* picture,
                        std::string* error) {
    if (path.empty()) {
        *picture = DefaultDesktopPicture(screenWidth, screenHeight);
        return true;
    }
    if (ImageResult read = ReadImageFile(path, picture); !read) {
        *error = "cannot use " + path + " as the desktop picture: " + read.Reason();
        return false;
    }
    return true;
}

}  // namespace plat
