// x11_pixels.h — colours as pixel values of a TrueColor visual, both ways,
// whatever its channel masks.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <cstdint>

#include "device/surface.h"

namespace plat {

class TrueColourPixels {
public:
    // The masks of the visual (red_mask, green_mask, blue_mask).
    TrueColourPixels(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);

    uint32_t FromRgb(Rgb c) const { return red_.to[c.r] | green_.to[c.g] | blue_.to[c.b]; }
    // Inline: a captured screen has millions of pixels.
    Rgb ToRgb(unsigned long pixel) const { return Rgb{red_.From(pixel), green_.From(pixel), blue_.From(pixel)}; }

private:
    struct Channel {
        explicit Channel(unsigned long mask);
        uint8_t From(unsigned long pixel) const {
            return bits >= 8 ? static_cast<uint8_t>(((pixel & mask) >> shift) >> (bits - 8)) : FromFewBits(pixel);
        }
        uint8_t FromFewBits(unsigned long pixel) const;
        unsigned long mask;
        int shift = 0;  // of the channel's lowest bit
        int bits = 0;
        std::array<uint32_t, 256> to{};  // 8-bit level -> its part of a pixel
    };
    Channel red_, green_, blue_;
};

}  // namespace plat
