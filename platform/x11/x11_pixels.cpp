// x11_pixels.cpp — channel masks to lookup tables.
#include "x11/x11_pixels.h"

namespace plat {

// Turns each channel mask into a shift, a bit count and a table of 256 levels, so that FromRgb is
// three lookups joined by OR; on the way back, channels of fewer than 8 bits go through
// FromFewBits.
TrueColourPixels::Channel::Channel(unsigned long m) : mask(m) {
    if (mask == 0) return;
    while (!((mask >> shift) & 1)) ++shift;
    while (bits < 32 && ((mask >> (shift + bits)) & 1)) ++bits;
    for (int level = 0; level < 256; ++level) {
        uint64_t v = bits <= 8 ? static_cast<uint64_t>(level) >> (8 - bits) : static_cast<uint64_t>(level) << (bits - 8);
        to[level] = static_cast<uint32_t>((v << shift) & mask);
    }
}

uint8_t TrueColourPixels::Channel::FromFewBits(unsigned long pixel) const {
    if (bits == 0) return 0;
    unsigned long v = (pixel & mask) >> shift;
    // Replicate the bits so that the full channel reads as 255.
    unsigned long out = 0;
    for (int filled = 0; filled < 8; filled += bits) out = (out << bits) | v;
    // Drops the bits beyond 8: a 5-bit value of 31 is written twice, giving the 10-bit 1023, and
    // the shift by 2 leaves 255.
    return static_cast<uint8_t>(out >> (((8 + bits - 1) / bits) * bits - 8));
}

TrueColourPixels::TrueColourPixels(unsigned long redMask, unsigned long greenMask, unsigned long blueMask)
    : red_(redMask), green_(greenMask), blue_(blueMask) {}

}  // namespace plat
