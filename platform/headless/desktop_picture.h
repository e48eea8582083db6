// desktop_picture.h — the picture the headless screen starts with, standing
// in for the desktop that the X11 back end captures.
#pragma once

#include <string>

#include "gdi/image_io.h"
#include "gdi/surface.h"

namespace plat {

// The .BMP or .PNG file at path, or the built-in picture when path is empty.
// False with a one-line reason when the file cannot be read.
bool LoadDesktopPicture(const std::string& path, int screenWidth, int screenHeight, RgbImage* picture,
                        std::string* error);

// Draws the picture at the top-left at its own size, the rest of the screen
// black, matched to the screen's format through the reset system palette.
void DrawDesktopPicture(const RgbImage& picture, Surface& screen);

}  // namespace plat
