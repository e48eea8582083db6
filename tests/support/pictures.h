// pictures.h — small pictures for fixtures.
#pragma once

#include "image/rgb_image.h"

namespace vtest {

inline plat::RgbImage SolidImage(int width, int height, plat::Rgb colour) {
    return plat::RgbImage{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height, colour)};
}

// The part of picture at (left, top) of the given size.
inline plat::RgbImage Crop(const plat::RgbImage& picture, int left, int top, int width, int height) {
    plat::RgbImage part{width, height, {}};
    for (int y = top; y < top + height; ++y) {
        auto row = picture.pixels.begin() + static_cast<long>(y) * picture.width;
        part.pixels.insert(part.pixels.end(), row + left, row + left + width);
    }
    return part;
}

}  // namespace vtest
