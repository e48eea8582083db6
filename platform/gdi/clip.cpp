// clip.cpp — IntersectClipRect: a DC's drawing kept to a rectangle.
#include "gdi/dc_drawing.h"
#include "win16/gdi.h"

// Cuts each rectangle of the DC's clip list down to the given one, moved to target coordinates
// first, and drops those left empty. Repeated calls can therefore only narrow the clip. The result
// tells none, one or several rectangles apart.
int16_t IntersectClipRect(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nRightRect, int16_t nBottomRect) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr) return ERROR;
    const plat::Box keep = plat::ToTarget(*dc, plat::Box{nLeftRect, nTopRect, nRightRect, nBottomRect});
    std::vector<RECT> narrowed;
    for (const RECT& r : dc->clip) {
        const plat::Box part = plat::Intersect(plat::ToBox(r), keep);
        if (!part.Empty()) narrowed.push_back(plat::ToRect(part));
    }
    dc->clip = std::move(narrowed);
    return dc->clip.empty() ? NULLREGION : dc->clip.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
