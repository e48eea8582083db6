// getimage_stand_in.cpp — stands in for XScreenSaver's xscreensaver-getimage
// in the tests: "velkora-getimage-stand-in PICTURE WINDOW" paints the
// picture (a .PNG or .BMP) into the window, as the real helper paints the
// desktop or an image file there, and exits 0. The test puts a script named
// xscreensaver-getimage on PATH that runs it.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "image/image_io.h"
#include "x11_picture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkora-getimage-stand-in PICTURE WINDOW\n");
        return 2;
    }
    plat::RgbImage picture;
    if (plat::ImageResult read = plat::ReadImageFile(argv[1], &picture); !read) {
        std::fprintf(stderr, "velkora-getimage-stand-in: %s\n", read.Reason().c_str());
        return 1;
    }
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const Window window = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    vtest::SetWindowPicture(display, window, picture);
    XCloseDisplay(display);
    return 0;
}
