// lines.cpp — MoveTo and LineTo with the DC's pen.
#include "gdi/pen_stroke.h"
#include "win16/gdi.h"

namespace plat {}  // namespace plat

DWORD MoveTo(HDC hdc, int16_t nXPos, int16_t nYPos) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr) return 0;
    POINT previous = dc->penPos;
    dc->penPos = POINT{nXPos, nYPos};
    return static_cast<DWORD>(MAKELONG(previous.x, previous.y));
}

// The end point is not drawn, so joined lines meet without a doubled pixel.
BOOL LineTo(HDC hdc, int16_t nXEnd, int16_t nYEnd) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (dc == nullptr) return FALSE;
    plat::PenStroke(*dc).Line(dc->penPos.x, dc->penPos.y, nXEnd, nYEnd);
    dc->penPos = POINT{nXEnd, nYEnd};
    return TRUE;
}
