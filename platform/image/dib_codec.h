// dib_codec.h — device-independent bitmaps: checking a header against the
// bytes that really exist, and decoding the pixel rows (1, 4, 8, 16, 24 and
// 32 bits, BI_RGB, BI_BITFIELDS, BI_RLE8, BI_RLE4, bottom-up and top-down;
// the Windows headers of every version and the OS/2 1.x core header). The drawing calls, the
// .BMP reader and LoadBitmap all go through here; matching the colours to a
// screen is GDI's part (gdi/dib_pixels.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/image_result.h"
#include "win16/types.h"

namespace plat {

// A header that passed every check; sizes fit the bytes it was given.
struct DibInfo {
    int width = 0;
    int height = 0;        // always positive
    bool topDown = false;  // biHeight < 0
    int bitCount = 0;      // 1, 4, 8, 16, 24 or 32
    uint32_t compression = 0;  // BI_RGB (also for colour masks), BI_RLE8 or BI_RLE4
    uint32_t masks[3] = {};    // 16 and 32 bits: red, green and blue in a pixel value
    uint32_t sizeImage = 0;    // as the header gives it: the length of run-length data
    std::vector<RGBQUAD> table;         // colour table entries that exist (DIB_RGB_COLORS)
    std::vector<uint16_t> paletteIndex; // the same entries read as indices (DIB_PAL_COLORS)
    const uint8_t* bits = nullptr;
    size_t bitsSize = 0;  // bytes of pixel data that may be read
    size_t stride = 0;    // bytes per uncompressed row, padded to 4
};

// infoSize and bitsSize: how many bytes may be read at info and at bits. For
// the drawing calls they come from the memory block (memory_blocks.h) or, for
// memory the platform did not hand out, from what the header itself claims.
// Refused, with the reason, for a header that is not usable: a form not read
// (OS/2 2.x, or a size no form has), a width or height of 0 or above
// kMaxDibSide, a bit count or compression not read (the reason names it:
// "the bitmap uses JPEG compression, which Velkora does not read"), colour
// masks that are not one run of bits each, a colour table that does not fit.
// Short pixel data is not an error: decoding stops where the data ends.
constexpr int kMaxDibSide = 16384;
ImageResult ParseDib(const BITMAPINFO* info, size_t infoSize, const void* bits, size_t bitsSize, UINT colourUse,
                     DibInfo* out);

// The decoded picture, top row first: for up to 8 bits a colour-table index per
// pixel, above 8 bits 0x00RRGGBB. Pixels the data never reached (short rows,
// RLE skips and early ends) are marked absent and are not drawn.
struct DecodedDib {
    int width = 0;
    int height = 0;
    bool indexed = true;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> present;
};

// Pixel x of an uncompressed scan row: the colour-table index for up to 8
// bits, 0x00RRGGBB for more (16 and 32 bits through the colour masks).
uint32_t DibPixelAt(const DibInfo& dib, const uint8_t* row, int x);

// Decodes rows [firstRow, firstRow + rowCount) counted in DIB scan order from
// the bottom (the band of SetDIBitsToDevice); the whole picture by default.
DecodedDib DecodeDib(const DibInfo& dib, int firstScan = 0, int scanCount = -1);

}  // namespace plat
