// x11_picture.h — a picture as the background of an X window, as a desktop
// program or XScreenSaver's image helper would put it there.
#pragma once

#include <X11/Xlib.h>

#include "image/rgb_image.h"

namespace vtest {

// Makes picture window's background (from its top-left corner) and shows it.
void SetWindowPicture(::Display* display, Window window, const plat::RgbImage& picture);

}  // namespace vtest
