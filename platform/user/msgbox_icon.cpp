// msgbox_icon.cpp — drawing the exclamation icon.
#include "user/msgbox_icon.h"

#include "user/paint_tools.h"
#include "win16/gdi.h"

namespace plat {

// Fills a yellow triangle outlined in black, or a white one if no yellow brush can be made, then
// lays two black rectangles over it as the mark's bar and dot.
void PaintExclamationIcon(HDC hdc, int left, int top) {
    auto s = [](int v) { return static_cast<int16_t>(v); };
    const POINT triangle[] = {{s(left + 15), s(top + 1)}, {s(left + 30), s(top + 29)}, {s(left + 1), s(top + 29)}};
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    HGDIOBJ oldBrush = SelectObject(hdc, yellow ? yellow : GetStockObject(WHITE_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    Polygon(hdc, triangle, 3);
    if (oldPen) SelectObject(hdc, oldPen);
    // The old brush goes back first, since a brush must not be deleted while selected in a DC.
    if (oldBrush) SelectObject(hdc, oldBrush);
    if (yellow) DeleteObject(yellow);
    FillSolid(hdc, RECT{s(left + 14), s(top + 9), s(left + 18), s(top + 21)}, kBlack);
    FillSolid(hdc, RECT{s(left + 14), s(top + 23), s(left + 18), s(top + 27)}, kBlack);
}

}  // namespace plat
