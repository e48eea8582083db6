// desktop_picture.h — the picture the headless screen starts with, standing
// in for the desktop that the X11 back end captures.
#pragma once

#include <string>

#include "image/image_io.h"

namespace plat {

// The .BMP or .PNG file at path, or the built-in picture when path is empty.
// False with a one-line reason when the file cannot be read.
bool LoadDesktopPicture(const std::string& path, int screenWidth, int screenHeight, RgbImage* picture,
                        std::string* error);

}  // namespace plat
