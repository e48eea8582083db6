// pixel_rows.cpp — runs of pixels: row copies and fills per format.
#include "gdi/pixel_rows.h"

#include <cstring>

#include "gdi/system_palette.h"

namespace plat {
namespace {

// Copies and fills runs of pixels in packed rows, moving whole bytes where the format and
// alignment allow. At 4 bits two pixels share a byte, the even x in the high half, so a run's odd
// ends are merged with the neighbour's half. The box functions repeat the row work from top to
// bottom. Nothing is clipped here, so runs must lie inside their surfaces.
uint8_t Nibble(const uint8_t* row, int x) { return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4); }

void PutNibble(uint8_t* row, int x, uint8_t v) {
    uint8_t& byte = row[x / 2];
    byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (v & 0x0F)) : static_cast<uint8_t>((byte & 0x0F) | (v << 4));
}

// Same parity: whole bytes in the middle, single nibbles at the ends.
void CopyAlignedNibbles(const uint8_t* src, int srcX, uint8_t* dst, int dstX, int w) {
    if (srcX & 1) {
        PutNibble(dst, dstX++, Nibble(src, srcX++));
        --w;
    }
    // Both positions are even by now. With srcX 1, dstX 3 and w 4, one nibble has gone ahead, one
    // byte moves from src[1] to dst[2], and the last nibble goes from x 4 to x 6.
    int bytes = w / 2;
    std::memcpy(dst + dstX / 2, src + srcX / 2, static_cast<size_t>(bytes));
    if (w & 1) PutNibble(dst, dstX + 2 * bytes, Nibble(src, srcX + 2 * bytes));
}

void CopyNibbles(const uint8_t* src, int srcX, uint8_t* dst, int dstX, int w) {
    if (w <= 0) return;
    if ((srcX & 1) == (dstX & 1)) {
        CopyAlignedNibbles(src, srcX, dst, dstX, w);
        return;
    }
    // With unlike parity each pixel changes to the other half of a byte, so no bytes can be copied
    // whole.
    for (int i = 0; i < w; ++i) PutNibble(dst, dstX + i, Nibble(src, srcX + i));
}

void FillNibbles(uint8_t* row, int x, int w, uint8_t v) {
    if (w > 0 && (x & 1)) {
        PutNibble(row, x++, v);
        --w;
    }
    // Multiplying by 0x11 puts v in both halves, 5 becoming 0x55; this needs v to be at most 0x0F.
    std::memset(row + x / 2, v * 0x11, static_cast<size_t>(w / 2));
    if (w & 1) PutNibble(row, x + w - 1, v);
}

void Fill24(uint8_t* row, int x, int w, uint32_t v) {
    uint8_t* p = row + 3 * static_cast<size_t>(x);
    for (int i = 0; i < w; ++i, p += 3) {
        // The low byte of the value comes first, the same order PutPixel stores.
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v >> 16);
    }
}

}  // namespace

void CopyPixelRow(PixelFormat format, const uint8_t* src, int srcX, uint8_t* dst, int dstX, int w) {
    switch (format) {
        case PixelFormat::Bpp4:
            CopyNibbles(src, srcX, dst, dstX, w);
            break;
        case PixelFormat::Bpp8:
            std::memcpy(dst + dstX, src + srcX, static_cast<size_t>(w));
            break;
        case PixelFormat::Bpp24:
            std::memcpy(dst + 3 * static_cast<size_t>(dstX), src + 3 * static_cast<size_t>(srcX),
                        3 * static_cast<size_t>(w));
            break;
    }
}

// The row copy goes by the destination's format alone, so a source in another format would be
// misread; RasterBox compares the formats before calling.
void CopyPixelBox(const Surface& from, int fromX, int fromY, Surface& to, const Box& box) {
    for (int y = 0; y < box.Height(); ++y) {
        CopyPixelRow(to.Format(), from.Row(fromY + y), fromX, to.Row(box.top + y), box.left, box.Width());
    }
}

void FillPixelBox(Surface& s, const Box& box, uint32_t value) {
    for (int y = box.top; y < box.bottom; ++y) {
        uint8_t* row = s.Row(y);
        switch (s.Format()) {
            case PixelFormat::Bpp4:
                FillNibbles(row, box.left, box.Width(), static_cast<uint8_t>(value & 0x0F));
                break;
            case PixelFormat::Bpp8:
                std::memset(row + box.left, static_cast<int>(value & 0xFF), static_cast<size_t>(box.Width()));
                break;
            case PixelFormat::Bpp24:
                Fill24(row, box.left, box.Width(), value);
                break;
        }
    }
}

uint32_t PixelMask(PixelFormat format) {
    switch (format) {
        case PixelFormat::Bpp4:
            return 0x0F;
        case PixelFormat::Bpp8:
            return 0xFF;
        case PixelFormat::Bpp24:
            break;
    }
    return 0xFFFFFF;
}

// Index 0 is black and the last index white in both the standard colours and
// the system palette, as in 24-bit colour.
uint32_t BlackPixel(PixelFormat) { return 0; }
uint32_t WhitePixel(PixelFormat format) { return PixelMask(format); }

uint32_t ConvertPixel(uint32_t value, PixelFormat from, PixelFormat to) {
    // An equal format keeps the exact index; going through RGB could pick another index of the
    // same colour.
    if (from == to) return value;
    return RgbToPixel(PixelToRgb(value, from), to);
}

}  // namespace plat
