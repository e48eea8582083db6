// rgb_image.h — the pictures the module takes and gives: 8-bit RGB pixels,
// row-major, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sirds {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const Rgb* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

}  // namespace sirds
