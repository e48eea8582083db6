// depth_pictures.cpp — desktop pictures for the saver's runs.
#include "depth_pictures.h"

#include "gdi/system_palette.h"

namespace vtest {

plat::RgbImage ReliefPicture(int width, int height) {
    plat::RgbImage image{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t v = static_cast<uint8_t>((x * 4 / width) * 60);                    // steps
            if (y > height / 2) v = static_cast<uint8_t>(x * 255 / width);           // a slope
            int dx = x - width / 2, dy = y - height / 3;
            if (dx * dx + dy * dy < (height / 5) * (height / 5)) v = 255;           // a near disc
            image.pixels[static_cast<size_t>(y) * width + x] = {v, v, v};
        }
    }
    return image;
}

plat::RgbImage AsShownOn256Colours(const plat::RgbImage& picture) {
    plat::SystemPalette& palette = plat::SystemPalette::Instance();
    palette.Reset();
    plat::RgbImage shown = picture;
    for (plat::Rgb& c : shown.pixels) c = palette.At(palette.Nearest(c));
    return shown;
}

int ConvertedRows(const plat::RgbImage& shot, const plat::RgbImage& desktop, int renderWidth) {
    auto rowDiffers = [&](int y) {
        for (int x = 0; x < renderWidth; ++x) {
            size_t i = static_cast<size_t>(y) * shot.width + x;
            if (!(shot.pixels[i] == desktop.pixels[i])) return true;
        }
        return false;
    };
    int n = 0;
    while (n < shot.height && rowDiffers(n)) ++n;
    for (int y = n; y < shot.height; ++y) {
        if (rowDiffers(y)) return -1;  // not a prefix: rows were converted out of order
    }
    return n;
}

}  // namespace vtest
