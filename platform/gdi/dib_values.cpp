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

// The renderer hands over the same colour table row after row; matching it
// once is enough while the table, the format and the system palette stay.
struct MatchedTable {
    std::vector<RGBQUAD> table;
    PixelFormat format = PixelFormat::Bpp8;
    uint32_t paletteVersion = 0;
    std::vector<uint32_t> values;

    bool Holds(const DibInfo& dib, PixelFormat f) const {
        return f == format && paletteVersion == SystemPalette::Instance().Version() &&
               dib.table.size() == table.size() &&
               std::equal(table.begin(), table.end(), dib.table.begin(), [](const RGBQUAD& a, const RGBQUAD& b) {
                   return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
               });
    }
};

const std::vector<uint32_t>& RgbTableValues(const DibInfo& dib, PixelFormat format) {
    static MatchedTable last;
    if (!last.Holds(dib, format)) {
        last.values = TableToPixels(dib, DIB_RGB_COLORS, {}, format);
        last.table = dib.table;
        last.format = format;
        last.paletteVersion = SystemPalette::Instance().Version();
    }
    return last.values;
}

const std::vector<uint32_t>& PaletteIndexValues(const DibInfo& dib, const DeviceContext& dc, PixelFormat format) {
    static std::vector<uint32_t> values;
    PaletteObject& palette = PaletteOf(dc);
    if (format == PixelFormat::Bpp8) {
        values = TableToPixels(dib, DIB_PAL_COLORS, LogicalToSystem(palette), format);
    } else {
        values = TableToPixels(WithPaletteColours(dib, palette), DIB_RGB_COLORS, {}, format);
    }
    return values;
}

}  // namespace

const std::vector<uint32_t>& DibPixelValues(const DibInfo& dib, UINT colourUse, const DeviceContext& dc,
                                            PixelFormat format) {
    static const std::vector<uint32_t> none;
    if (dib.bitCount > 8) return none;
    if (colourUse == DIB_PAL_COLORS) return PaletteIndexValues(dib, dc, format);
    return RgbTableValues(dib, format);
}

}  // namespace plat
