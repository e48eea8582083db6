// paint_tools.cpp — solid fills, frames and labels.
#include "user/paint_tools.h"

#include <algorithm>

namespace plat {

// FrameSolid builds its four strips from FillSolid, which makes and deletes a brush on each call
// and skips empty rectangles. DrawLabel resolves its font through FontOrSystem.
void FillSolid(HDC hdc, const RECT& r, COLORREF colour) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    HBRUSH brush = CreateSolidBrush(colour);
    if (!brush) return;
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

void FrameSolid(HDC hdc, const RECT& r, COLORREF colour, int thickness) {
    // Half the shorter side is the limit, so opposite strips cannot cross: thickness 5 in a 10 by
    // 6 rectangle becomes 3. A side of one pixel gives 0 and no frame.
    int t = std::min({thickness, (r.right - r.left) / 2, (r.bottom - r.top) / 2});
    if (t <= 0) return;
    auto s = [](int v) { return static_cast<int16_t>(v); };
    FillSolid(hdc, RECT{r.left, r.top, r.right, s(r.top + t)}, colour);
    FillSolid(hdc, RECT{r.left, s(r.bottom - t), r.right, r.bottom}, colour);
    // The side strips run between the top and bottom ones, so no pixel is filled twice.
    FillSolid(hdc, RECT{r.left, s(r.top + t), s(r.left + t), s(r.bottom - t)}, colour);
    FillSolid(hdc, RECT{s(r.right - t), s(r.top + t), r.right, s(r.bottom - t)}, colour);
}

void DrawLabel(HDC hdc, HFONT font, LPCSTR text, RECT* r, UINT format, COLORREF colour) {
    HGDIOBJ oldFont = SelectObject(hdc, FontOrSystem(font));
    COLORREF oldColour = SetTextColor(hdc, colour);
    int16_t oldMode = SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, text, -1, r, format);
    SetBkMode(hdc, oldMode);
    SetTextColor(hdc, oldColour);
    if (oldFont) SelectObject(hdc, oldFont);
}

HFONT FontOrSystem(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

}  // namespace plat
