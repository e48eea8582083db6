// stock_objects.cpp — the brushes, pens, fonts, default palette and default
// bitmap that GetStockObject and new DCs hand out.
#include "gdi/stock_objects.h"

#include <cstring>

#include "device/screen.h"
#include "gdi/system_palette.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr int kStaticColours = 20;

std::unique_ptr<GdiObject> Brush(COLORREF colour, bool hollow) {
    auto b = std::make_unique<BrushObject>();
    b->colour = colour;
    b->hollow = hollow;
    return b;
}

std::unique_ptr<GdiObject> Pen(int16_t style, COLORREF colour) {
    auto p = std::make_unique<PenObject>();
    p->style = style;
    p->colour = colour;
    return p;
}

std::unique_ptr<GdiObject> Font(const char* face, int16_t height, int16_t weight) {
    auto f = std::make_unique<FontObject>();
    f->logFont.lfHeight = height;
    f->logFont.lfWeight = weight;
    std::strncpy(f->logFont.lfFaceName, face, LF_FACESIZE - 1);
    return f;
}

// The twenty static colours, realized where they already are.
std::unique_ptr<GdiObject> DefaultPalette() {
    auto p = std::make_unique<PaletteObject>();
    const SystemPalette& system = SystemPalette::Instance();
    for (int i = 0; i < kStaticColours; ++i) {
        int index = i < kStaticColours / 2 ? i : SystemPalette::kLastFree + 1 + (i - kStaticColours / 2);
        Rgb c = system.At(index);
        p->entries.push_back(PALETTEENTRY{c.r, c.g, c.b, 0});
        p->toSystem.push_back(static_cast<uint8_t>(index));
    }
    return p;
}

std::unique_ptr<GdiObject> DefaultBitmap() {
    auto b = std::make_unique<BitmapObject>();
    b->surface = Surface(1, 1, ScreenFormat());
    return b;
}

}  // namespace

StockObjects MakeStockObjects(HandleTable<GdiObject>& table) {
    StockObjects stock;
    auto add = [&table](std::unique_ptr<GdiObject> object) {
        object->stock = true;
        return table.Add(std::move(object));
    };
    stock.byIndex[WHITE_BRUSH] = add(Brush(RGB(255, 255, 255), false));
    stock.byIndex[LTGRAY_BRUSH] = add(Brush(RGB(192, 192, 192), false));
    stock.byIndex[GRAY_BRUSH] = add(Brush(RGB(128, 128, 128), false));
    stock.byIndex[DKGRAY_BRUSH] = add(Brush(RGB(64, 64, 64), false));
    stock.byIndex[BLACK_BRUSH] = add(Brush(RGB(0, 0, 0), false));
    stock.byIndex[NULL_BRUSH] = add(Brush(0, true));
    stock.byIndex[WHITE_PEN] = add(Pen(PS_SOLID, RGB(255, 255, 255)));
    stock.byIndex[BLACK_PEN] = add(Pen(PS_SOLID, RGB(0, 0, 0)));
    stock.byIndex[NULL_PEN] = add(Pen(PS_NULL, 0));
    // The system font is a bold cell of about 16 pixels; MS Sans Serif 8 point
    // is 11 pixels of character height at 96 dots per inch.
    stock.byIndex[SYSTEM_FONT] = add(Font("System", 16, FW_BOLD));
    stock.byIndex[ANSI_VAR_FONT] = add(Font("MS Sans Serif", -11, FW_NORMAL));
    stock.byIndex[DEFAULT_PALETTE] = add(DefaultPalette());
    stock.bitmap = add(DefaultBitmap());
    return stock;
}

// The screen may be made after the stock objects, so the format follows it.
HBITMAP StockBitmap() {
    HBITMAP h = Stock().bitmap;
    auto* bitmap = BitmapOf(h);
    if (bitmap && bitmap->surface.Format() != ScreenFormat()) bitmap->surface = Surface(1, 1, ScreenFormat());
    return h;
}

}  // namespace plat

HGDIOBJ GetStockObject(int16_t fnObject) {
    if (fnObject < 0 || fnObject > DEFAULT_PALETTE) return 0;
    return plat::Stock().byIndex[static_cast<size_t>(fnObject)];
}
