// x11_picture.h — a picture as the background of an X window, as a desktop
// program or XScreenSaver's image helper would put it there, and what a
// window shows, as another client reads it.
#pragma once

#include <X11/Xlib.h>

#include "image/rgb_image.h"

namespace vtest {

// Makes picture window's background (from its top-left corner) and shows it.
void SetWindowPicture(::Display* display, Window window, const plat::RgbImage& picture);

// What the window shows, all of it (the root: the whole screen), read by
// this client; empty when the server will not give it.
plat::RgbImage WindowPicture(::Display* display, Window window);

}  // namespace vtest
