// x11_capture.cpp — XGetImage into an RgbImage.
#include "x11/x11_capture.h"

#include <X11/Xutil.h>

#include <bit>
#include <cstring>

namespace plat {
namespace {

constexpr int kNativeByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

// The common case, 32-bit pixels in our own byte order, read straight from
// the rows: XGetPixel for each of a large screen's millions of pixels would
// hold back the first frame.
void ReadNative32(const XImage& image, const TrueColourPixels& pixels, RgbImage& picture) {
    Rgb* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const char* row = image.data + static_cast<size_t>(y) * image.bytes_per_line;
        for (int x = 0; x < picture.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + 4 * x, sizeof pixel);
            *out++ = pixels.ToRgb(pixel);
        }
    }
}

}  // namespace

bool CaptureWindow(::Display* display, Window window, int width, int height, const TrueColourPixels& pixels,
                   RgbImage* picture) {
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<size_t>(width) * height);
    if (image->bits_per_pixel == 32 && image->byte_order == kNativeByteOrder) {
        ReadNative32(*image, pixels, *picture);
    } else {
        size_t i = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) picture->pixels[i++] = pixels.ToRgb(XGetPixel(image, x, y));
        }
    }
    XDestroyImage(image);
    return true;
}

}  // namespace plat
