// gdi_objects.cpp — the table of GDI objects: bitmaps, palettes, brushes, pens
// and fonts; DeleteObject and GetObject.
#include <algorithm>
#include <cstring>

#include "gdi/dc_selection.h"
#include "gdi/stock_objects.h"
#include "kernel/live_handles.h"
#include "win16/gdi.h"

namespace plat {
namespace {

size_t CountOwnObjects();

// The stock objects are made with the table, so they come first.
struct ObjectStore {
    HandleTable<GdiObject> table{HandleKind::GdiObject};
    StockObjects stock;
    ObjectStore() {
        RegisterLiveCounter("gdi objects", &CountOwnObjects);
        stock = MakeStockObjects(table);
    }
};

ObjectStore& Store() {
    static ObjectStore store;
    return store;
}

size_t CountOwnObjects() {
    size_t n = 0;
    Store().table.ForEach([&n](uint16_t, const GdiObject& o) { n += !o.stock; });
    return n;
}

bool IsSelected(HGDIOBJ h, const GdiObject& o) {
    if (o.kind == GdiKind::Bitmap) return static_cast<const BitmapObject&>(o).selectedInto != 0;
    if (o.kind == GdiKind::Palette) return IsPaletteSelected(h);
    return false;
}

template <typename T>
int16_t CopyOut(const T& value, int16_t cbBuffer, LPVOID lpvObject) {
    if (lpvObject == nullptr) return static_cast<int16_t>(sizeof(T));
    size_t n = std::min(sizeof(T), static_cast<size_t>(std::max<int16_t>(cbBuffer, 0)));
    std::memcpy(lpvObject, &value, n);
    return static_cast<int16_t>(n);
}

BITMAP Describe(const BitmapObject& b) {
    BITMAP bm{};
    bm.bmWidth = static_cast<int16_t>(b.surface.Width());
    bm.bmHeight = static_cast<int16_t>(b.surface.Height());
    bm.bmWidthBytes = static_cast<int16_t>(b.surface.Stride());
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<BYTE>(b.surface.BitsPerPixel());
    return bm;
}

}  // namespace

const StockObjects& Stock() { return Store().stock; }

HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) {
    if (!object) return 0;
    return Store().table.Add(std::move(object));
}

GdiObject* GetGdiObject(HGDIOBJ h) { return Store().table.Get(h); }

}  // namespace plat

// Stock objects stay; a bitmap or palette still selected into a DC is kept,
// as Windows 3.x refuses to delete it.
BOOL DeleteObject(HGDIOBJ hgdiobj) {
    plat::GdiObject* o = plat::GetGdiObject(hgdiobj);
    if (o == nullptr) return FALSE;
    if (o->stock) return TRUE;
    if (plat::IsSelected(hgdiobj, *o)) return FALSE;
    return plat::Store().table.Remove(hgdiobj) ? TRUE : FALSE;
}

// A bitmap gives its BITMAP, a palette its entry count (a WORD), a font its
// LOGFONT; a null buffer asks for the size.
int16_t GetObject(HGDIOBJ hgdiobj, int16_t cbBuffer, LPVOID lpvObject) {
    plat::GdiObject* o = plat::GetGdiObject(hgdiobj);
    if (o == nullptr) return 0;
    switch (o->kind) {
        case plat::GdiKind::Bitmap:
            return plat::CopyOut(plat::Describe(*static_cast<plat::BitmapObject*>(o)), cbBuffer, lpvObject);
        case plat::GdiKind::Palette:
            return plat::CopyOut(static_cast<WORD>(static_cast<plat::PaletteObject*>(o)->entries.size()), cbBuffer,
                                 lpvObject);
        case plat::GdiKind::Font:
            return plat::CopyOut(static_cast<plat::FontObject*>(o)->logFont, cbBuffer, lpvObject);
        default:
            return 0;
    }
}
