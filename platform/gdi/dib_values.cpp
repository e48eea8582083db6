// dib_values.cpp — a DIB's colour table as pixel values of the target.
#include "gdi/dc_selection.h"
#include "gdi/dib_draw.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// The palette's realized mapping; one not realized yet is matched as a
// background palette would be, without touching the system palette.
std::vector<uint8_t> LogicalToSystem(PaletteObject& palette) {
    if (palette.toSystem.size() == palette.entries.size()) return palette.toSystem;
    return SystemPalette::Instance().Realize(palette.entries, true);
}

// Without a hardware palette the indices pick the logical palette's own colours.
DibInfo WithPaletteColours(const DibInfo& dib, const PaletteObject& palette) {
    DibInfo rgb;
    for (uint16_t index : dib.paletteIndex) {
        PALETTEENTRY e = index < palette.entries.size() ? palette.entries[index]
                         : palette.entries.empty()      ? PALETTEENTRY{}
                                                        : palette.entries[0];
        rgb.table.push_back(RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0});
    }
    return rgb;
}

}  // namespace

std::vector<uint32_t> DibPixelValues(const DibInfo& dib, UINT colourUse, const DeviceContext& dc, PixelFormat format) {
    if (dib.bitCount > 8) return {};
    if (colourUse != DIB_PAL_COLORS) return TableToPixels(dib, DIB_RGB_COLORS, {}, format);
    PaletteObject& palette = PaletteOf(dc);
    if (format == PixelFormat::Bpp8) return TableToPixels(dib, DIB_PAL_COLORS, LogicalToSystem(palette), format);
    return TableToPixels(WithPaletteColours(dib, palette), DIB_RGB_COLORS, {}, format);
}

}  // namespace plat
