// dib_decode.cpp — DIB pixel rows to a picture of table indices or colours.
//
// Scan s is the s-th row stored in the data: the picture's row height-1-s for
// a bottom-up DIB, row s for a top-down one. A band's data begins with its
// first scan, as for SetDIBitsToDevice and SetDIBits.
#include <algorithm>
#include <bit>

#include "image/dib_band.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// One channel of a masked pixel value, widened or narrowed to 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const uint32_t c = (value & mask) >> shift;
    if (bits >= 8) return c >> (bits - 8);
    const uint32_t largest = (uint32_t{1} << bits) - 1;
    return (c * 255 + largest / 2) / largest;
}

uint32_t Masked(uint32_t value, const uint32_t* masks) {
    return (Channel(value, masks[0]) << 16) | (Channel(value, masks[1]) << 8) | Channel(value, masks[2]);
}

uint32_t LittleEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

uint32_t DibPixelAt(const DibInfo& dib, const uint8_t* row, int x) {
    switch (dib.bitCount) {
        case 1:
            return (row[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
        case 8:
            return row[x];
        case 16:
            return Masked(LittleEndian(row + 2 * static_cast<size_t>(x), 2), dib.masks);
        case 32:
            return Masked(LittleEndian(row + 4 * static_cast<size_t>(x), 4), dib.masks);
        default:
            return LittleEndian(row + 3 * static_cast<size_t>(x), 3);  // blue, green, red
    }
}

namespace {

// Rows cut short by the end of the data keep the pixels whose bits all exist.
void DecodeUncompressed(const DibInfo& dib, DibBand& band) {
    for (int s = 0; s < band.scanCount; ++s) {
        size_t offset = static_cast<size_t>(s) * dib.stride;
        if (offset >= dib.bitsSize) return;
        size_t available = std::min(dib.stride, dib.bitsSize - offset);
        int pixels = static_cast<int>(std::min<size_t>(dib.width, available * 8 / dib.bitCount));
        const uint8_t* row = dib.bits + offset;
        for (int x = 0; x < pixels; ++x) band.Put(s, x, DibPixelAt(dib, row, x));
    }
}

}  // namespace

DecodedDib DecodeDib(const DibInfo& dib, int firstScan, int scanCount) {
    DecodedDib out;
    out.width = dib.width;
    out.height = dib.height;
    out.indexed = dib.bitCount <= 8;
    size_t area = static_cast<size_t>(dib.width) * dib.height;
    out.pixels.assign(area, 0);
    out.present.assign(area, 0);

    firstScan = std::max(firstScan, 0);
    int available = std::max(dib.height - firstScan, 0);
    int count = scanCount < 0 ? available : std::min(scanCount, available);
    if (count == 0 || dib.bits == nullptr) return out;

    DibBand band{out, dib.topDown, firstScan, count};
    if (dib.compression == BI_RGB) {
        DecodeUncompressed(dib, band);
    } else {
        DecodeRle(dib, band);
    }
    return out;
}

}  // namespace plat
