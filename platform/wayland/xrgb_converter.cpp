// xrgb_converter.cpp — palette indices and BGR bytes to XRGB words.
#include "wayland/xrgb_converter.h"

#include "device/screen_colours.h"

namespace plat {
namespace {

// Red 0x12, green 0x34 and blue 0x56 give 0xFF123456; the top byte is unused in XRGB and is filled
// with ones.
uint32_t Xrgb(Rgb c) { return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

// True from a change of the hardware palette until Convert rebuilds the table. The pixels on show
// are then stale even where their indices did not change, so the device presents everything.
// Before the first table nothing has been converted from one, and the answer is false.
bool XrgbConverter::PaletteChanged(PixelFormat format) const {
    return format == PixelFormat::Bpp8 && tableBuilt_ && tableVersion_ != HardwarePalette::Instance().Version();
}

void XrgbConverter::RebuildTable(PixelFormat format) {
    if (format == PixelFormat::Bpp8) {
        const HardwarePalette& palette = HardwarePalette::Instance();
        for (int i = 0; i < HardwarePalette::kSize; ++i) indexed_[i] = Xrgb(palette.At(i));
        // Remembered so that PaletteChanged can tell this table from a newer palette.
        tableVersion_ = palette.Version();
    } else {
        const auto& standard = StandardColours();
        for (size_t i = 0; i < standard.size(); ++i) indexed_[i] = Xrgb(standard[i]);
    }
    tableFormat_ = format;
    tableBuilt_ = true;
}

void XrgbConverter::Convert(const Surface& screen, const Box& part, uint32_t* pixels, int strideBytes, int originX,
                            int originY) {
    const PixelFormat format = screen.Format();
    // 24-bit pixels carry their own colours and need no table.
    if (format != PixelFormat::Bpp24 && (!tableBuilt_ || tableFormat_ != format || PaletteChanged(format)))
        RebuildTable(format);
    for (int y = part.top; y < part.bottom; ++y) {
        const uint8_t* row = screen.Row(y);
        // Points out at where screen column 0 would lie, so that the loops index by screen x: with
        // originX 1920, out[1920] is the first pixel of the row. part must therefore not start
        // left of or above the origin.
        uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                                    static_cast<size_t>(y - originY) * strideBytes) -
                        originX;
        switch (format) {
            case PixelFormat::Bpp8:
                for (int x = part.left; x < part.right; ++x) out[x] = indexed_[row[x]];
                break;
            case PixelFormat::Bpp4:
                for (int x = part.left; x < part.right; ++x) {
                    const uint8_t byte = row[x / 2];
                    // Two pixels share a byte, the left one in the high half: 0x3A gives index 3
                    // for even x and 10 for odd x.
                    out[x] = indexed_[(x & 1) ? (byte & 0x0F) : (byte >> 4)];
                }
                break;
            case PixelFormat::Bpp24:
                for (int x = part.left; x < part.right; ++x) {
                    const uint8_t* p = row + 3 * x;  // blue, green, red
                    out[x] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
                }
                break;
        }
    }
}

}  // namespace plat
