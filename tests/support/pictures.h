// pictures.h — small pictures for fixtures.
#pragma once

#include "image/rgb_image.h"

namespace vtest {

inline plat::RgbImage SolidImage(int width, int height, plat::Rgb colour) {
    return plat::RgbImage{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height, colour)};
}

}  // namespace vtest
