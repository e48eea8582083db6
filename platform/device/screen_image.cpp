// screen_image.cpp — the virtual screen as colours, and screenshots of it.
#include "device/screen.h"
#include "device/screen_colours.h"
#include "image/image_io.h"

namespace plat {

namespace {

// The colour of every index of a palette format, looked up once per picture.
std::vector<Rgb> IndexColours(PixelFormat format) {
    int count = format == PixelFormat::Bpp4 ? 16 : 256;
    std::vector<Rgb> colours(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) colours[i] = PixelToRgb(static_cast<uint32_t>(i), format);
    return colours;
}

// out needs room for a full row of pixels. For the palette formats colours must cover every index,
// 16 or 256 entries; the 24-bit case never reads it, so it may be empty there.
void RowToColours(const Surface& screen, int y, const std::vector<Rgb>& colours, Rgb* out) {
    const uint8_t* row = screen.Row(y);
    switch (screen.Format()) {
        case PixelFormat::Bpp8:
            for (int x = 0; x < screen.Width(); ++x) out[x] = colours[row[x]];
            break;
        case PixelFormat::Bpp4:
            // Even columns take the high nibble, odd ones the low: a byte 0x3A at x = 0 and 1
            // gives the indices 3 and 10.
            for (int x = 0; x < screen.Width(); ++x) out[x] = colours[(row[x / 2] >> ((x & 1) ? 0 : 4)) & 15];
            break;
        case PixelFormat::Bpp24:
            for (int x = 0; x < screen.Width(); ++x) out[x] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
            break;
    }
}

}  // namespace

RgbImage ScreenToImage() {
    RgbImage image;
    if (!HasScreen()) return image;
    const Surface& screen = Screen();
    image.width = screen.Width();
    image.height = screen.Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    // A palette format gets its table once, before the rows; 24-bit pixels hold their colours
    // themselves and need none.
    std::vector<Rgb> colours = screen.Format() == PixelFormat::Bpp24 ? std::vector<Rgb>{} : IndexColours(screen.Format());
    // Image rows follow each other without padding, so they step by width and not by the surface's
    // stride.
    for (int y = 0; y < image.height; ++y)
        RowToColours(screen, y, colours, &image.pixels[static_cast<size_t>(y) * image.width]);
    return image;
}

ImageResult WriteScreenPng(const std::string& path) {
    // Without this check an image that was never given a size would go to the writer.
    if (!HasScreen()) return ImageResult::Refused("cannot write " + path + ": there is no screen");
    return WritePngFile(path, ScreenToImage());
}

}  // namespace plat
