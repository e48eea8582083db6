// blit.cpp — BitBlt and PatBlt: exact copies of pixel values between surfaces
// of one format (converted colours between formats), clipped by the
// destination DC and by the source surface's bounds.
#include "gdi/dc_drawing.h"
#include "gdi/dc_selection.h"
#include "gdi/pixel_rows.h"
#include "gdi/raster_ops.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Ops without a source: the pattern is the DC's brush, and a hollow brush
// paints nothing.
BOOL PatternBlit(DeviceContext& dc, const Box& logical, RasterOp op) {
    Surface* to = TargetOf(dc);
    if (to == nullptr) return FALSE;
    uint32_t pattern = 0;
    if (op == RasterOp::PatCopy) {
        const BrushObject& brush = BrushOf(dc);
        if (brush.hollow) return TRUE;
        pattern = PixelForColour(dc, brush.colour);
    }
    ForEachVisiblePart(dc.clip, *to, ToTarget(dc, logical), [&](const Box& part) {
        RasterBox(op, *to, part, nullptr, 0, 0, pattern);
        ReportDrawn(*to, part);
    });
    return TRUE;
}

// Source pixel = destination pixel + (dx, dy); within one surface the source
// is taken aside first, so overlapping moves read what was there before.
void SourceBlit(RasterOp op, DeviceContext& dst, Surface& to, Box dest, const Surface& from, int dx, int dy) {
    dest = Intersect(dest, Offset(BoundsOf(from), -dx, -dy));
    if (dest.Empty()) return;
    const Surface* source = &from;
    Surface aside;
    if (&from == &to) {
        aside = Surface(dest.Width(), dest.Height(), from.Format());
        CopyPixelBox(from, dest.left + dx, dest.top + dy, aside, BoundsOf(aside));
        source = &aside;
        dx = -dest.left;
        dy = -dest.top;
    }
    ForEachVisiblePart(dst.clip, to, dest, [&](const Box& part) {
        RasterBox(op, to, part, source, part.left + dx, part.top + dy, 0);
        ReportDrawn(to, part);
    });
}

}  // namespace

}  // namespace plat

BOOL BitBlt(HDC hdcDest, int16_t nXDest, int16_t nYDest, int16_t nWidth, int16_t nHeight, HDC hdcSrc, int16_t nXSrc,
            int16_t nYSrc, DWORD dwRop) {
    std::optional<plat::RasterOp> op = plat::RasterOpFromCode(dwRop);
    plat::DeviceContext* dst = plat::GetDeviceContext(hdcDest);
    if (!op || dst == nullptr) return FALSE;
    plat::Box logical{nXDest, nYDest, nXDest + nWidth, nYDest + nHeight};
    if (!plat::UsesSource(*op)) return plat::PatternBlit(*dst, logical, *op);
    plat::DeviceContext* src = plat::GetDeviceContext(hdcSrc);
    plat::Surface* to = plat::TargetOf(*dst);
    plat::Surface* from = src ? plat::TargetOf(*src) : nullptr;
    if (to == nullptr || from == nullptr) return FALSE;
    plat::Box dest = ToTarget(*dst, logical);
    plat::SourceBlit(*op, *dst, *to, dest, *from, nXSrc + src->origin.x - dest.left, nYSrc + src->origin.y - dest.top);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int16_t nLeftRect, int16_t nTopRect, int16_t nWidth, int16_t nHeight, DWORD dwRop) {
    std::optional<plat::RasterOp> op = plat::RasterOpFromCode(dwRop);
    plat::DeviceContext* dc = plat::GetDeviceContext(hdc);
    if (!op || plat::UsesSource(*op) || dc == nullptr) return FALSE;
    return plat::PatternBlit(*dc, plat::Box{nLeftRect, nTopRect, nLeftRect + nWidth, nTopRect + nHeight}, *op);
}
