// screen_image.cpp — the virtual screen as colours, and screenshots of it.
#include "gdi/gdi_internal.h"
#include "gdi/image_io.h"
#include "gdi/system_palette.h"

namespace plat {

// Turns the screen's pixel values into RGB, row by row from the top, and writes that image as a
// PNG. Palette indices become colours at the moment of the call.
RgbImage ScreenToImage() {
    RgbImage image;
    if (!HasScreen()) return image;
    const Surface& screen = Screen();
    image.width = screen.Width();
    image.height = screen.Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    size_t i = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.pixels[i++] = PixelToRgb(screen.Get(x, y), screen.Format());
    return image;
}

bool WriteScreenPng(const std::string& path, std::string* error) {
    // ScreenToImage would give an empty image here, so the missing screen is reported as an error
    // before any file is written.
    if (!HasScreen()) {
        if (error) *error = "cannot write " + path + ": there is no screen";
        return false;
    }
    return WritePngFile(path, ScreenToImage(), error);
}

}  // namespace plat
