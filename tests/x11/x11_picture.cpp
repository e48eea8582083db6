// x11_picture.cpp — putting a picture into a window's background pixmap,
// and reading a window's picture back.
#include "x11_picture.h"

#include <X11/Xutil.h>

#include <cstdlib>

namespace vtest {
namespace {

// Gives the bit position where a colour channel starts: a mask of 0xff00 yields 8. The test for a
// zero mask ends the loop at once with 0; without it no bit would ever be found.
int LowestBit(unsigned long mask) {
    int shift = 0;
    while (mask && !((mask >> shift) & 1)) ++shift;
    return shift;
}

}  // namespace

void SetWindowPicture(::Display* display, Window window, const plat::RgbImage& picture) {
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const unsigned depth = static_cast<unsigned>(DefaultDepth(display, screen));
    XImage* image = XCreateImage(display, visual, depth, ZPixmap, 0, nullptr, static_cast<unsigned>(picture.width),
                                 static_cast<unsigned>(picture.height), 32, 0);
    // XDestroyImage releases this buffer together with the image, so it must come from the malloc
    // family. XCreateImage worked out bytes_per_line from the width and the 32-bit padding.
    image->data = static_cast<char*>(std::calloc(static_cast<size_t>(image->bytes_per_line), picture.height));
    const int r = LowestBit(visual->red_mask), g = LowestBit(visual->green_mask), b = LowestBit(visual->blue_mask);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const plat::Rgb& c = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            // Channels are shifted into place but not scaled, which relies on the visual having
            // eight bits for each. With a red mask of 0xff0000, c.r = 0x12 becomes 0x120000.
            XPutPixel(image, x, y, (static_cast<unsigned long>(c.r) << r) | (static_cast<unsigned long>(c.g) << g) |
                                       (static_cast<unsigned long>(c.b) << b));
        }
    }
    Pixmap pixmap = XCreatePixmap(display, window, static_cast<unsigned>(picture.width),
                                  static_cast<unsigned>(picture.height), depth);
    GC gc = XCreateGC(display, pixmap, 0, nullptr);
    XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(picture.width),
              static_cast<unsigned>(picture.height));
    XSetWindowBackgroundPixmap(display, window, pixmap);
    // Setting the background alone repaints nothing; clearing the window is what makes the new
    // pixmap show.
    XClearWindow(display, window);
    XFreeGC(display, gc);
    XFreePixmap(display, pixmap);  // the window keeps it as long as it is the background
    XDestroyImage(image);
    // Waits until the server has carried out the requests, so another client that looks afterwards
    // finds the picture in place.
    XSync(display, False);
}

plat::RgbImage WindowPicture(::Display* display, Window window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) return {};
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) return {};
    // The pixels are decoded with the default visual's masks, so the window is expected to share
    // that layout.
    Visual* visual = DefaultVisual(display, DefaultScreen(display));
    const int r = LowestBit(visual->red_mask), g = LowestBit(visual->green_mask), b = LowestBit(visual->blue_mask);
    plat::RgbImage picture{a.width, a.height, {}};
    picture.pixels.reserve(static_cast<size_t>(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // The cast keeps the low eight bits and so drops the channels above: for p = 0x123456
            // and g = 8 the shift gives 0x1234, and 0x34 is stored.
            picture.pixels.push_back(plat::Rgb{static_cast<uint8_t>(p >> r), static_cast<uint8_t>(p >> g),
                                               static_cast<uint8_t>(p >> b)});
        }
    XDestroyImage(image);
    return picture;
}

}  // namespace vtest
