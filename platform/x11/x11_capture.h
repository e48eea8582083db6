// x11_capture.h — what a window of the X display shows, as a picture.
#pragma once

#include <X11/Xlib.h>

#include "image/image_io.h"
#include "x11/x11_pixels.h"

namespace plat {

// The top-left width x height pixels of window (the root: the desktop).
// False when the server will not give them (the window is not viewable).
bool CaptureWindow(::Display* display, Window window, int width, int height, const TrueColourPixels& pixels,
                   RgbImage* picture);

}  // namespace plat
