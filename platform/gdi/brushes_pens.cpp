// brushes_pens.cpp — solid brushes and pens.
#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {}  // namespace plat

HBRUSH CreateSolidBrush(COLORREF clrref) {
    auto brush = std::make_unique<plat::BrushObject>();
    brush->colour = clrref;
    return plat::AddGdiObject(std::move(brush));
}

// Solid, dotted and null pens; a width of 0 means one pixel, as on Windows.
HPEN CreatePen(int16_t fnPenStyle, int16_t nWidth, COLORREF clrref) {
    if (fnPenStyle != PS_SOLID && fnPenStyle != PS_DOT && fnPenStyle != PS_NULL) return 0;
    if (nWidth < 0) return 0;
    auto pen = std::make_unique<plat::PenObject>();
    pen->style = fnPenStyle;
    pen->width = nWidth == 0 ? 1 : nWidth;
    pen->colour = clrref;
    return plat::AddGdiObject(std::move(pen));
}
