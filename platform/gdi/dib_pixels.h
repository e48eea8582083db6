// dib_pixels.h — DIB colours as the screen's pixel values and back: the part
// of DIB handling that needs the system palette.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/surface.h"
#include "image/dib_codec.h"
#include "win16/types.h"

namespace plat {

// Pixel values of format for each colour-table index: DIB_RGB_COLORS matches
// each table colour; DIB_PAL_COLORS takes each entry as an index into the DC's
// realized logical palette (logicalToSystem). Made once per drawing call.
std::vector<uint32_t> TableToPixels(const DibInfo& dib, UINT colourUse, const std::vector<uint8_t>& logicalToSystem,
                                    PixelFormat format);

// Writes rows of a surface as DIB bits of the given header (GetDIBits): bitCount
// 4 or 8 (or 24), rows bottom-up and padded to 4 bytes; fills the header's
// colour table. At most bitsSize bytes are written. Returns the rows written.
int EncodeDibRows(const Surface& from, int firstScan, int scanCount, BITMAPINFO* info, uint8_t* bits, size_t bitsSize);

}  // namespace plat
