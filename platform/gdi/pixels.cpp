// pixels.cpp — filling and plotting through a DC's origin and clip; the
// primitives that text and control painting draw with.
#include "device/screen.h"
#include "gdi/dc_drawing.h"
#include "gdi/pixel_rows.h"

namespace plat {

// Draws into a DC's target: logical coordinates are shifted by the origin, cut to the clip and the
// surface, then written. A DC without a target draws nothing. Each write is followed by a report,
// which counts only for the screen.
void ReportDrawn(const Surface& target, const Box& part) {
    if (IsScreen(target)) ScreenChanged(ToRect(part));
}

// Clip rectangles are in target coordinates, so the origin must be added first; an empty list lets
// nothing through.
bool InClip(const DeviceContext& dc, int x, int y) {
    for (const RECT& c : dc.clip) {
        if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return true;
    }
    return false;
}

void FillPixels(DeviceContext& dc, const RECT& logical, uint32_t value) {
    Surface* target = TargetOf(dc);
    if (target == nullptr) return;
    ForEachVisiblePart(dc.clip, *target, ToTarget(dc, ToBox(logical)), [&](const Box& part) {
        FillPixelBox(*target, part, value);
        ReportDrawn(*target, part);
    });
}

void PlotPixel(DeviceContext& dc, int x, int y, uint32_t value) {
    Surface* target = TargetOf(dc);
    if (target == nullptr) return;
    int tx = x + dc.origin.x, ty = y + dc.origin.y;
    if (!target->Contains(tx, ty) || !InClip(dc, tx, ty)) return;
    target->Set(tx, ty, value);
    ReportDrawn(*target, Box{tx, ty, tx + 1, ty + 1});
}

}  // namespace plat
