// surface.cpp — pixel memory and single-pixel access in the three formats.
#include "device/surface.h"

namespace plat {

// Allocates zeroed pixel rows and reads or writes one pixel at a time in them. Negative sizes
// become 0, giving a surface without memory. The members are initialized in the order of their
// declaration, and the stride needs the width and the buffer needs stride and height, so that
// order must stay.
Surface::Surface(int width, int height, PixelFormat format)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      format_(format),
      stride_(StrideFor(width_, format)),
      bits_(static_cast<size_t>(stride_) * height_, 0) {}

// Device-dependent rows are word-aligned, as on Windows 3.x.
int Surface::StrideFor(int width, PixelFormat format) {
    if (width <= 0) return 0;
    // Bits are rounded up to whole bytes, then to an even count: 5 pixels of 4 bits are 20 bits, 3
    // bytes, and a stride of 4. The 64-bit product keeps large widths from overflowing.
    int64_t bytes = (static_cast<int64_t>(width) * static_cast<int>(format) + 7) / 8;
    return static_cast<int>((bytes + 1) & ~int64_t{1});
}

uint32_t Surface::Get(int x, int y) const {
    const uint8_t* row = Row(y);
    switch (format_) {
        case PixelFormat::Bpp4: {
            uint8_t byte = row[x / 2];
            return (x & 1) ? (byte & 0x0F) : (byte >> 4);
        }
        case PixelFormat::Bpp8:
            return row[x];
        case PixelFormat::Bpp24: {
            const uint8_t* p = row + 3 * x;  // stored blue, green, red
            return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
        }
    }
    return 0;
}

void Surface::Set(int x, int y, uint32_t value) {
    uint8_t* row = Row(y);
    switch (format_) {
        case PixelFormat::Bpp4: {
            uint8_t& byte = row[x / 2];
            uint8_t nibble = value & 0x0F;
            // Two pixels share the byte, so the neighbour's nibble is masked out and written back
            // unchanged.
            byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | nibble)
                           : static_cast<uint8_t>((byte & 0x0F) | (nibble << 4));
            break;
        }
        case PixelFormat::Bpp8:
            row[x] = static_cast<uint8_t>(value);
            break;
        case PixelFormat::Bpp24: {
            uint8_t* p = row + 3 * x;
            p[0] = static_cast<uint8_t>(value);
            p[1] = static_cast<uint8_t>(value >> 8);
            p[2] = static_cast<uint8_t>(value >> 16);
            break;
        }
    }
}

}  // namespace plat
