// draw_pixel.cpp — SetPixel and GetPixel.
#include "gdi/dc_drawing.h"
#include "win16/gdi.h"

namespace plat {
namespace {

constexpr COLORREF kInvalidColour = 0xFFFFFFFF;

// The target and target point of a logical point the DC shows, if any.
Surface* VisiblePoint(HDC hdc, int x, int y, DeviceContext** dc, int* tx, int* ty) {
    *dc = GetDeviceContext(hdc);
    Surface* target = *dc ? TargetOf(**dc) : nullptr;
    if (target == nullptr) return nullptr;
    *tx = x + (*dc)->origin.x;
    *ty = y + (*dc)->origin.y;
    return target->Contains(*tx, *ty) && InClip(**dc, *tx, *ty) ? target : nullptr;
}

}  // namespace

}  // namespace plat

// Returns the colour the pixel really got, or -1 outside the clip.
COLORREF SetPixel(HDC hdc, int16_t nXPos, int16_t nYPos, COLORREF clrref) {
    plat::DeviceContext* dc;
    int tx, ty;
    plat::Surface* target = plat::VisiblePoint(hdc, nXPos, nYPos, &dc, &tx, &ty);
    if (target == nullptr) return plat::kInvalidColour;
    uint32_t value = plat::PixelForColour(*dc, clrref);
    target->Set(tx, ty, value);
    plat::ReportDrawn(*target, plat::Box{tx, ty, tx + 1, ty + 1});
    return plat::ColourOfPixel(value, target->Format());
}

COLORREF GetPixel(HDC hdc, int16_t nXPos, int16_t nYPos) {
    plat::DeviceContext* dc;
    int tx, ty;
    plat::Surface* target = plat::VisiblePoint(hdc, nXPos, nYPos, &dc, &tx, &ty);
    if (target == nullptr) return plat::kInvalidColour;
    return plat::ColourOfPixel(target->Get(tx, ty), target->Format());
}
