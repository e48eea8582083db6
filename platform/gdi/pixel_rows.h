// pixel_rows.h — moving and filling runs of pixels inside surfaces, in any of
// the three formats and at any nibble alignment. The blits, the DIB calls and
// the drawing calls all put their pixels through here.
#pragma once

#include <cstdint>

#include "device/box.h"
#include "device/surface.h"

namespace plat {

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
