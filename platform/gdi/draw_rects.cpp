// draw_rects.cpp — FillRect, FrameRect, InvertRect and DrawFocusRect: the
// rectangles control painting is made of. Right and bottom edges are outside,
// as on Windows.
#include "gdi/dc_drawing.h"
#include "gdi/pixel_rows.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Null when the handle names no object or one of another kind, so callers test one pointer for
// both.
const BrushObject* BrushObjectOf(HBRUSH h) { return GetGdiObjectAs<BrushObject>(h, GdiKind::Brush); }

// Edges are logical and half-open. An empty or reversed strip is dropped here, so FrameRect can
// pass strips without checking each one.
void Fill(DeviceContext& dc, int left, int top, int right, int bottom, uint32_t value) {
    if (left < right && top < bottom) FillPixels(dc, ToRect(Box{left, top, right, bottom}), value);
}

// Inverts one pixel (logical coordinates) through the clip.
void InvertPixel(DeviceContext& dc, Surface& target, int x, int y) {
    // Surface bounds and clip are both held in target coordinates, so the origin is added before
    // either test.
    int tx = x + dc.origin.x, ty = y + dc.origin.y;
    if (!target.Contains(tx, ty) || !InClip(dc, tx, ty)) return;
    // The mask keeps the inverted value within the format's bits: with a mask of 0xFF, 0x0F
    // becomes 0xF0, and inverting again restores 0x0F.
    target.Set(tx, ty, ~target.Get(tx, ty) & PixelMask(target.Format()));
    ReportDrawn(target, Box{tx, ty, tx + 1, ty + 1});
}

// Every other pixel of the frame, so that drawing it twice takes it away.
void InvertDottedFrame(DeviceContext& dc, Surface& target, const Box& r) {
    auto dot = [&](int x, int y) {
        // Parity comes from logical coordinates, so a second call with the same rectangle hits the
        // same pixels. For 0,0,4,3 these are (0,0), (2,0), (0,2), (2,2) and (3,1).
        if (((x + y) & 1) == 0) InvertPixel(dc, target, x, y);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // In a frame one row high both edges are the same row; inverting it twice would erase the
        // dots.
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    // The corners were already visited by the rows above, so the sides leave them out.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}

}  // namespace

}  // namespace plat

int16_t FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    const plat::BrushObject* brush = plat::BrushObjectOf(hbr);
    if (dc == nullptr || brush == nullptr || lprc == nullptr) return 0;
    if (!brush->hollow) plat::FillPixels(*dc, *lprc, plat::PixelForColour(*dc, brush->colour));
    return 1;
}

int16_t FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    const plat::BrushObject* brush = plat::BrushObjectOf(hbr);
    if (dc == nullptr || brush == nullptr || lprc == nullptr) return 0;
    plat::Box r = plat::ToBox(*lprc);
    // A hollow brush or an empty rectangle counts as success with nothing drawn.
    if (brush->hollow || r.Empty()) return 1;
    uint32_t value = plat::PixelForColour(*dc, brush->colour);
    plat::Fill(*dc, r.left, r.top, r.right, r.top + 1, value);
    plat::Fill(*dc, r.left, r.bottom - 1, r.right, r.bottom, value);
    // The sides run between the two rows. At height 2, top + 1 equals bottom - 1 and Fill skips
    // them.
    plat::Fill(*dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, value);
    plat::Fill(*dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, value);
    return 1;
}

void InvertRect(HDC hdc, const RECT* lprc) {
    if (lprc == nullptr) return;
    PatBlt(hdc, lprc->left, lprc->top, static_cast<int16_t>(lprc->right - lprc->left),
           static_cast<int16_t>(lprc->bottom - lprc->top), DSTINVERT);
}

void DrawFocusRect(HDC hdc, const RECT* lprc) {
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    plat::Surface* target = dc ? plat::TargetOf(*dc) : nullptr;
    if (target == nullptr || lprc == nullptr) return;
    plat::Box r = plat::ToBox(*lprc);
    if (!r.Empty()) plat::InvertDottedFrame(*dc, *target, r);
}
