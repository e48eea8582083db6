// desktop_picture.h — the desktop the screen starts with, whichever back end
// captured it.
#pragma once

#include "device/surface.h"
#include "image/rgb_image.h"

namespace plat {

// Draws the picture at the top-left at its own size, the rest of the screen
// black, matched to the screen's format through the reset system palette.
void DrawDesktopPicture(const RgbImage& picture, Surface& screen);

}  // namespace plat
