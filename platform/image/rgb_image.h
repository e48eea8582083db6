// rgb_image.h — colours and whole pictures of them, the form in which
// pictures travel between files, the desktop and the screen.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major, top row first
};

// Sizes above this many pixels a side are refused rather than allocated.
constexpr int kMaxImageSide = 16384;

}  // namespace plat
