// depth_pictures.cpp — desktop pictures for the saver's runs.
#include "depth_pictures.h"

#include <algorithm>

#include "known_colours.h"

namespace vtest {

plat::RgbImage ReliefPicture(int width, int height) {
    const std::vector<KnownColour>& known = KnownColours();
    const int top = static_cast<int>(known.size()) - 1;
    plat::RgbImage image{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int shade = x * 4 / width;  // rising steps
            if (y > height / 2) {       // a staircase up to the middle and down again
                int fromEdge = std::min(x, width - 1 - x);
                shade = std::min(top, fromEdge * 2 * (top + 1) / width);
            }
            int dx = x - width / 2, dy = y - height / 3;
            if (dx * dx + dy * dy < (height / 5) * (height / 5)) shade = top;  // a near disc
            image.pixels[static_cast<size_t>(y) * width + x] = known[static_cast<size_t>(shade)].rgb;
        }
    }
    return image;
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
