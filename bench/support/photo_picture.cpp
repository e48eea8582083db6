// photo_picture.cpp — shading, texture and grain from a few sines and a hash.
#include "photo_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bench {
namespace {

// Grain as a camera's sensor gives it: about 2.5 levels either way, more
// rarely up to 6, different from pixel to pixel (three dice of -2..2).
int Grain(uint32_t x, uint32_t y, uint32_t channel) {
    uint32_t h = x * 0x9E3779B1u ^ (y + 0x7F4A7C15u) * 0x85EBCA77u ^ channel * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<int>(h % 5 + (h >> 8) % 5 + (h >> 16) % 5) - 6;
}

uint8_t Level(double v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255)); }

}  // namespace

plat::RgbImage PhotoPicture(int width, int height) {
    plat::RgbImage image{width, height, {}};
    image.pixels.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double shade = std::sin(x / 310.0 + y / 170.0), texture = std::sin(x / 13.7) * std::cos(y / 17.3);
            const double r = 128 + 90 * shade + 30 * texture, g = 120 + 70 * std::cos(x / 230.0 - y / 290.0) + 25 * texture,
                         b = 110 + 80 * std::sin(y / 120.0 + shade) - 20 * texture;
            const uint32_t ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
            image.pixels.push_back(plat::Rgb{Level(r + Grain(ux, uy, 0)), Level(g + Grain(ux, uy, 1)),
                                             Level(b + Grain(ux, uy, 2))});
        }
    }
    return image;
}

}  // namespace bench
