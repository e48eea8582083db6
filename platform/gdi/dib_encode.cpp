// dib_encode.cpp — surface rows out as DIB rows (GetDIBits): 4 bits through the
// 16 standard colours, 8 bits through the system palette, or 24-bit colour.
#include <algorithm>
#include <array>
#include <cstring>

#include "gdi/dib_pixels.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

RGBQUAD Quad(Rgb c) { return RGBQUAD{c.b, c.g, c.r, 0}; }

uint32_t Pack(Rgb c) { return (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b; }

// A colour as a value of a DIB of bitCount bits.
uint32_t DibValueFor(Rgb c, int bitCount) {
    switch (bitCount) {
        case 4:
            return NearestStandardColour(c);
        case 8:
            return SystemPalette::Instance().Nearest(c);
        default:
            return Pack(c);
    }
}

// Surface pixel -> DIB value. Same format: the value itself. Indexed sources
// go through a table made once per call.
class PixelConverter {
public:
    PixelConverter(PixelFormat from, int bitCount) : from_(from), bitCount_(bitCount) {
        identity_ = static_cast<int>(from) == bitCount;
        if (identity_ || from == PixelFormat::Bpp24) return;
        int values = from == PixelFormat::Bpp4 ? 16 : 256;
        for (int v = 0; v < values; ++v) table_[v] = DibValueFor(PixelToRgb(v, from), bitCount);
    }

    bool Identity() const { return identity_; }

    uint32_t operator()(uint32_t pixel) const {
        if (identity_) return pixel;
        if (from_ != PixelFormat::Bpp24) return table_[pixel & 0xFF];
        return DibValueFor(PixelToRgb(pixel, from_), bitCount_);
    }

private:
    PixelFormat from_;
    int bitCount_;
    bool identity_ = false;
    std::array<uint32_t, 256> table_;  // filled only when used: rows are asked for one at a time
};

void PutValue(uint8_t* row, int x, uint32_t value, int bitCount) {
    switch (bitCount) {
        case 4:
            row[x / 2] |= static_cast<uint8_t>((x & 1) ? (value & 0x0F) : (value & 0x0F) << 4);
            break;
        case 8:
            row[x] = static_cast<uint8_t>(value);
            break;
        default: {
            uint8_t* p = row + 3 * static_cast<size_t>(x);
            p[0] = static_cast<uint8_t>(value);
            p[1] = static_cast<uint8_t>(value >> 8);
            p[2] = static_cast<uint8_t>(value >> 16);
        }
    }
}

// Same format: the row's bytes as they are, the nibble past an odd width cleared.
void CopyRow(const Surface& from, int y, int pixels, int bitCount, uint8_t* row) {
    size_t bytes = (static_cast<size_t>(pixels) * bitCount + 7) / 8;
    std::memcpy(row, from.Row(y), bytes);
    if (bitCount == 4 && (pixels & 1)) row[bytes - 1] &= 0xF0;
}

void EncodeRow(const Surface& from, int y, int width, int bitCount, const PixelConverter& convert, uint8_t* row,
               size_t stride) {
    int pixels = std::min(width, from.Width());
    if (convert.Identity()) {  // only the padding past the row's bytes needs clearing
        const size_t bytes = pixels > 0 ? (static_cast<size_t>(pixels) * bitCount + 7) / 8 : 0;
        if (pixels > 0) CopyRow(from, y, pixels, bitCount, row);
        std::memset(row + bytes, 0, stride - bytes);
        return;
    }
    std::memset(row, 0, stride);
    for (int x = 0; x < pixels; ++x) PutValue(row, x, convert(from.Get(x, y)), bitCount);
}

void FillTable(int bitCount, RGBQUAD* table) {
    if (bitCount == 4) {
        const auto& standard = StandardColours();
        for (size_t i = 0; i < standard.size(); ++i) table[i] = Quad(standard[i]);
    } else if (bitCount == 8) {
        const auto& colours = SystemPalette::Instance().Colours();
        for (size_t i = 0; i < colours.size(); ++i) table[i] = Quad(colours[i]);
    }
}

}  // namespace

// Scan s is the surface's row height-1-s (bottom-up header) or row s (top-down);
// the bits begin with scan firstScan. Only whole rows are written.
int EncodeDibRows(const Surface& from, int firstScan, int scanCount, BITMAPINFO* info, uint8_t* bits,
                  size_t bitsSize) {
    if (info == nullptr) return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bitCount = h.biBitCount;
    if (bitCount != 4 && bitCount != 8 && bitCount != 24) return 0;
    if (h.biCompression != BI_RGB || h.biWidth <= 0 || h.biWidth > kMaxDibSide) return 0;
    FillTable(bitCount, info->bmiColors);
    if (bits == nullptr || firstScan < 0 || scanCount <= 0) return 0;

    bool topDown = h.biHeight < 0;
    size_t stride = ((static_cast<size_t>(h.biWidth) * bitCount + 31) / 32) * 4;
    int scans = std::min(scanCount, from.Height() - firstScan);
    scans = static_cast<int>(std::min<size_t>(std::max(scans, 0), bitsSize / stride));
    PixelConverter convert(from.Format(), bitCount);
    for (int s = 0; s < scans; ++s) {
        int scan = firstScan + s;
        int y = topDown ? scan : from.Height() - 1 - scan;
        EncodeRow(from, y, h.biWidth, bitCount, convert, bits + static_cast<size_t>(s) * stride, stride);
    }
    return scans;
}

}  // namespace plat
