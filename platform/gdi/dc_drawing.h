// dc_drawing.h — the steps every drawing call takes: logical coordinates to
// the target's, pixels of the target's format, and change reports for the
// screen.
#pragma once

#include "device/box.h"
#include "gdi/gdi_internal.h"

namespace plat {

inline Box ToTarget(const DeviceContext& dc, const Box& logical) { return Offset(logical, dc.origin.x, dc.origin.y); }

// The colour a pixel value of format shows.
COLORREF ColourOfPixel(uint32_t value, PixelFormat format);

// Reports a drawn part of target to the display when target is the screen.
void ReportDrawn(const Surface& target, const Box& part);

// Whether a target point lies inside one of the DC's clip rectangles.
bool InClip(const DeviceContext& dc, int x, int y);

}  // namespace plat
