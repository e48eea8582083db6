// x11_capture.cpp — XGetImage into an RgbImage.
#include "x11/x11_capture.h"

#include <X11/Xutil.h>

namespace plat {

bool CaptureWindow(::Display* display, Window window, int width, int height, const TrueColourPixels& pixels,
                   RgbImage* picture) {
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<size_t>(width) * height);
    size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture->pixels[i++] = pixels.ToRgb(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return true;
}

}  // namespace plat
