// dib_decode.cpp — DIB pixel rows to a picture of table indices or colours.
//
// Scan s is the s-th row stored in the data: the picture's row height-1-s for
// a bottom-up DIB, row s for a top-down one. A band's data begins with its
// first scan, as for SetDIBitsToDevice and SetDIBits.
#include <algorithm>

#include "image/dib_band.h"
#include "win16/gdi.h"

namespace plat {
namespace {

uint32_t PixelAt(const uint8_t* row, int x, int bitCount) {
    switch (bitCount) {
        case 1:
            return (row[x / 8] >> (7 - x % 8)) & 1;
        case 4:
            return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
        case 8:
            return row[x];
        default: {
            const uint8_t* p = row + 3 * static_cast<size_t>(x);  // blue, green, red
            return (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
        }
    }
}

// Rows cut short by the end of the data keep the pixels whose bits all exist.
void DecodeUncompressed(const DibInfo& dib, DibBand& band) {
    for (int s = 0; s < band.scanCount; ++s) {
        size_t offset = static_cast<size_t>(s) * dib.stride;
        if (offset >= dib.bitsSize) return;
        size_t available = std::min(dib.stride, dib.bitsSize - offset);
        int pixels = static_cast<int>(std::min<size_t>(dib.width, available * 8 / dib.bitCount));
        const uint8_t* row = dib.bits + offset;
        for (int x = 0; x < pixels; ++x) band.Put(s, x, PixelAt(row, x, dib.bitCount));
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
