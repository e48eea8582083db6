// pixel_colour.cpp — logical colours as pixel values of a DC's target, and back.
#include "device/screen.h"
#include "gdi/dc_drawing.h"
#include "gdi/dc_selection.h"
#include "gdi/pixel_rows.h"
#include "gdi/system_palette.h"

namespace plat {
namespace {

constexpr DWORD kPaletteIndexFlag = 0x01;

Rgb RgbOf(COLORREF c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; }

// PALETTEINDEX(i): entry i of the DC's palette, through its realized mapping
// on the palette screen; an index past the end means entry 0.
uint32_t PaletteIndexPixel(const DeviceContext& dc, uint16_t index, PixelFormat format) {
    const PaletteObject& palette = PaletteOf(dc);
    if (palette.entries.empty()) return BlackPixel(format);
    if (index >= palette.entries.size()) index = 0;
    if (format == PixelFormat::Bpp8 && index < palette.toSystem.size()) return palette.toSystem[index];
    const PALETTEENTRY& e = palette.entries[index];
    return RgbToPixel(Rgb{e.peRed, e.peGreen, e.peBlue}, format);
}

}  // namespace

uint32_t PixelForColour(DeviceContext& dc, COLORREF colour) {
    Surface* target = TargetOf(dc);
    PixelFormat format = target ? target->Format() : ScreenFormat();
    if ((colour >> 24) == kPaletteIndexFlag) return PaletteIndexPixel(dc, static_cast<uint16_t>(colour), format);
    return RgbToPixel(RgbOf(colour), format);
}

COLORREF ColourOfPixel(uint32_t value, PixelFormat format) {
    Rgb c = PixelToRgb(value, format);
    return RGB(c.r, c.g, c.b);
}

}  // namespace plat
