// stretch_blt.cpp — StretchBlt by nearest neighbour in every stretching mode;
// same-sized rectangles are plain BitBlts.
#include "gdi/dc_drawing.h"
#include "gdi/pixel_rows.h"
#include "gdi/raster_ops.h"
#include "gdi/stretch_mapping.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Works in destination coordinates: each visible pixel looks up the source pixel the mapping gives
// it, so enlarging leaves no gaps and shrinking skips source pixels.
void StretchPixels(RasterOp op, DeviceContext& dst, Surface& to, const StretchMapping& m, const Surface& from) {
    PixelFormat format = to.Format();
    ForEachVisiblePart(dst.clip, to, m.Dest(), [&](const Box& part) {
        // Columns map alike for every row, so they are worked out once per part. Stretching 2
        // source columns over 4 gives offsets 0, 0, 1, 1; shrinking 4 to 2 gives 1, 3.
        std::vector<int> columns = m.SourceColumns(part);
        for (int y = part.top; y < part.bottom; ++y) {
            int sy = m.SourceY(y);
            for (int x = part.left; x < part.right; ++x) {
                int sx = columns[static_cast<size_t>(x - part.left)];
                // A source rectangle may reach past its surface; destination pixels mapped there
                // keep what they had.
                if (!from.Contains(sx, sy)) continue;
                // The raster operation combines pixel values, so the source must be in the
                // destination's format first.
                uint32_t source = ConvertPixel(from.Get(sx, sy), from.Format(), format);
                to.Set(x, y, CombinePixel(op, source, to.Get(x, y), 0, format));
            }
        }
        ReportDrawn(to, part);
    });
}

}  // namespace

}  // namespace plat

BOOL StretchBlt(HDC hdcDest, int16_t nXOriginDest, int16_t nYOriginDest, int16_t nWidthDest, int16_t nHeightDest,
                HDC hdcSrc, int16_t nXOriginSrc, int16_t nYOriginSrc, int16_t nWidthSrc, int16_t nHeightSrc,
                DWORD dwRop) {
    std::optional<plat::RasterOp> op = plat::RasterOpFromCode(dwRop);
    plat::DeviceContext* dst = plat::GetDeviceContext(hdcDest);
    if (!op || dst == nullptr) return FALSE;
    // Equal negative extents don't count as the same size; they go through the mapping, where two
    // flips on one axis cancel.
    bool sameSize = nWidthDest == nWidthSrc && nHeightDest == nHeightSrc && nWidthDest > 0 && nHeightDest > 0;
    // This comes before the source DC is looked up, so an operation that needs no source never
    // fails here over hdcSrc.
    if (!plat::UsesSource(*op) || sameSize) {
        return BitBlt(hdcDest, nXOriginDest, nYOriginDest, nWidthDest, nHeightDest, hdcSrc, nXOriginSrc, nYOriginSrc,
                      dwRop);
    }
    plat::DeviceContext* src = plat::GetDeviceContext(hdcSrc);
    plat::Surface* to = plat::TargetOf(*dst);
    plat::Surface* from = src ? plat::TargetOf(*src) : nullptr;
    if (to == nullptr || from == nullptr) return FALSE;
    // The DC origins turn both rectangles into surface coordinates. A width of -10 at x 50 covers
    // 40 to 49, mirrored.
    std::optional<plat::StretchMapping> m =
        plat::StretchMapping::Make(nXOriginDest + dst->origin.x, nYOriginDest + dst->origin.y, nWidthDest, nHeightDest,
                                   nXOriginSrc + src->origin.x, nYOriginSrc + src->origin.y, nWidthSrc, nHeightSrc);
    // A zero extent leaves nothing to draw, which counts as success.
    if (!m) return TRUE;
    // Within one surface the source is read from a copy, so nothing is read after it was overwritten.
    plat::Surface aside;
    // Surfaces are compared, not DC handles, so two DCs that share one surface get the copy as
    // well.
    if (from == to) {
        aside = *from;
        from = &aside;
    }
    plat::StretchPixels(*op, *dst, *to, *m, *from);
    return TRUE;
}
