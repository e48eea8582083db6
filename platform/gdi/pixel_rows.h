// pixel_rows.h — moving and filling runs of pixels inside surfaces, in any of
// the three formats and at any nibble alignment. The blits, the DIB calls and
// the drawing calls all put their pixels through here.
#pragma once

#include <cstdint>

#include "device/box.h"
#include "device/surface.h"

namespace plat {

// Stores one pixel value into a row of format F.
template <PixelFormat F>
inline void PutPixel(uint8_t* row, int x, uint32_t value) {
    if constexpr (F == PixelFormat::Bpp8) {
        row[x] = static_cast<uint8_t>(value);
    } else if constexpr (F == PixelFormat::Bpp4) {
        uint8_t& byte = row[x / 2];
        byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (value & 0x0F))
                       : static_cast<uint8_t>((byte & 0x0F) | ((value & 0x0F) << 4));
    } else {
        row[3 * x] = static_cast<uint8_t>(value);
        row[3 * x + 1] = static_cast<uint8_t>(value >> 8);
        row[3 * x + 2] = static_cast<uint8_t>(value >> 16);
    }
}

// Calls draw.template operator()<F>() with the format as a constant, so that
// per-pixel loops are made once for each format.
template <typename Draw>
void WithFormat(PixelFormat format, Draw&& draw) {
    switch (format) {
        case PixelFormat::Bpp4:
            draw.template operator()<PixelFormat::Bpp4>();
            break;
        case PixelFormat::Bpp8:
            draw.template operator()<PixelFormat::Bpp8>();
            break;
        case PixelFormat::Bpp24:
            draw.template operator()<PixelFormat::Bpp24>();
            break;
    }
}

// Copies w pixels of one format from (src, srcX) to (dst, dstX); the two runs
// must not overlap.
void CopyPixelRow(PixelFormat format, const uint8_t* src, int srcX, uint8_t* dst, int dstX, int w);

// Copies the pixels of box in to from the same-sized box at (fromX, fromY) in
// from; both surfaces have one format and are distinct.
void CopyPixelBox(const Surface& from, int fromX, int fromY, Surface& to, const Box& box);

void FillPixelBox(Surface& s, const Box& box, uint32_t value);

// The pixel values of black and white, and the bits a value has, per format.
uint32_t BlackPixel(PixelFormat format);
uint32_t WhitePixel(PixelFormat format);
uint32_t PixelMask(PixelFormat format);

// A pixel value of one format as the nearest value of another.
uint32_t ConvertPixel(uint32_t value, PixelFormat from, PixelFormat to);

}  // namespace plat
