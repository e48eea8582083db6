// dib_table.cpp — a DIB's colour table as pixel values of a target format.
#include "gdi/dib_pixels.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// A system palette index as a pixel of format: itself on the palette screen,
// else its colour matched in format.
uint32_t SystemIndexAsPixel(uint8_t index, PixelFormat format) {
    if (format == PixelFormat::Bpp8) return index;
    return RgbToPixel(SystemPalette::Instance().At(index), format);
}

}  // namespace

// DIB_PAL_COLORS indices past the realized palette take its first entry, or
// system entry 0 when nothing has been realized.
std::vector<uint32_t> TableToPixels(const DibInfo& dib, UINT colourUse, const std::vector<uint8_t>& logicalToSystem,
                                    PixelFormat format) {
    std::vector<uint32_t> pixels;
    if (colourUse == DIB_PAL_COLORS) {
        pixels.reserve(dib.paletteIndex.size());
        for (uint16_t logical : dib.paletteIndex) {
            uint8_t system = logical < logicalToSystem.size() ? logicalToSystem[logical]
                             : logicalToSystem.empty()         ? 0
                                                               : logicalToSystem[0];
            pixels.push_back(SystemIndexAsPixel(system, format));
        }
    } else {
        pixels.reserve(dib.table.size());
        for (const RGBQUAD& q : dib.table) pixels.push_back(RgbToPixel(Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue}, format));
    }
    return pixels;
}

}  // namespace plat
