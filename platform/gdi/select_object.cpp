// select_object.cpp — SelectObject, and the objects a DC draws with.
#include "gdi/dc_selection.h"
#include "gdi/stock_objects.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// A bitmap lives in at most one memory DC at a time; the stock bitmap in any.
HGDIOBJ SelectBitmap(HDC hdc, DeviceContext& dc, HBITMAP hbm, BitmapObject& bitmap) {
    if (dc.kind != DeviceContext::Kind::Memory) return 0;
    if (hbm == dc.bitmap) return hbm;
    if (bitmap.selectedInto != 0) return 0;
    HBITMAP previous = dc.bitmap;
    if (auto* old = BitmapOf(previous); old && old->selectedInto == hdc) {
        old->selectedInto = 0;
    }
    if (!bitmap.stock) bitmap.selectedInto = hdc;
    dc.bitmap = hbm;
    dc.clip = {RECT{0, 0, static_cast<int16_t>(bitmap.surface.Width()), static_cast<int16_t>(bitmap.surface.Height())}};
    return previous;
}

HGDIOBJ Swap(HANDLE& slot, HGDIOBJ h) {
    HGDIOBJ previous = slot;
    slot = h;
    return previous;
}

template <typename T>
T& SelectedOr(HGDIOBJ selected, GdiKind kind, int16_t stockIndex) {
    if (T* o = GetGdiObjectAs<T>(selected, kind)) return *o;
    if (T* o = GetGdiObjectAs<T>(GetStockObject(stockIndex), kind)) return *o;
    static T none;  // only if the stock objects could not be made
    return none;
}

}  // namespace

const BrushObject& BrushOf(const DeviceContext& dc) {
    return SelectedOr<BrushObject>(dc.brush, GdiKind::Brush, WHITE_BRUSH);
}

const PenObject& PenOf(const DeviceContext& dc) { return SelectedOr<PenObject>(dc.pen, GdiKind::Pen, BLACK_PEN); }

PaletteObject& PaletteOf(const DeviceContext& dc) {
    return SelectedOr<PaletteObject>(dc.palette, GdiKind::Palette, DEFAULT_PALETTE);
}

}  // namespace plat

// Palettes go through SelectPalette, as on Windows.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    plat::GdiObject* o = plat::GetGdiObject(hgdiobj);
    if (dc == nullptr || o == nullptr) return 0;
    switch (o->kind) {
        case plat::GdiKind::Bitmap:
            return plat::SelectBitmap(hdc, *dc, hgdiobj, *static_cast<plat::BitmapObject*>(o));
        case plat::GdiKind::Brush:
            return plat::Swap(dc->brush, hgdiobj);
        case plat::GdiKind::Pen:
            return plat::Swap(dc->pen, hgdiobj);
        case plat::GdiKind::Font:
            return plat::Swap(dc->font, hgdiobj);
        case plat::GdiKind::Palette:
            break;
    }
    return 0;
}
