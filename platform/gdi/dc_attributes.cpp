// dc_attributes.cpp — the text and background colours and modes of a DC, and
// its stretching mode.
#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {
namespace {

template <typename T>
T Exchange(HDC hdc, T DeviceContext::*field, T value) {
    DeviceContext* dc = GetDeviceContext(hdc);
    if (dc == nullptr) return 0;
    T previous = dc->*field;
    dc->*field = value;
    return previous;
}

}  // namespace

}  // namespace plat

COLORREF SetTextColor(HDC hdc, COLORREF clrref) {
    return plat::Exchange(hdc, &plat::DeviceContext::textColour, clrref);
}

COLORREF SetBkColor(HDC hdc, COLORREF clrref) { return plat::Exchange(hdc, &plat::DeviceContext::bkColour, clrref); }

int16_t SetBkMode(HDC hdc, int16_t fnBkMode) {
    if (fnBkMode != TRANSPARENT && fnBkMode != OPAQUE) return 0;
    return plat::Exchange(hdc, &plat::DeviceContext::bkMode, fnBkMode);
}

// Every mode stretches by nearest neighbour; the mode is kept for programs that read it back.
int16_t SetStretchBltMode(HDC hdc, int16_t fnStretchMode) {
    if (fnStretchMode < BLACKONWHITE || fnStretchMode > COLORONCOLOR) return 0;
    return plat::Exchange(hdc, &plat::DeviceContext::stretchMode, fnStretchMode);
}
