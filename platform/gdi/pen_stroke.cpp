// pen_stroke.cpp — pen strokes: Bresenham lines of pen tips.
#include "gdi/pen_stroke.h"

#include <cstdlib>

#include "device/box.h"
#include "gdi/dc_selection.h"
#include "win16/gdi.h"

namespace plat {

// Reads the DC's pen and background once into pixel values and a width of at least 1. Line then
// walks the pixels and gives each to Point, which has Tip draw ink, gap or nothing.
PenStroke::PenStroke(DeviceContext& dc)
    : dc_(dc),
      style_(PenOf(dc).style),
      width_(PenOf(dc).width > 1 ? PenOf(dc).width : 1),
      ink_(PixelForColour(dc, PenOf(dc).colour)),
      gap_(PixelForColour(dc, dc.bkColour)),
      fillGaps_(dc.bkMode == OPAQUE) {}

void PenStroke::Tip(int x, int y, uint32_t value) {
    if (width_ == 1) {
        PlotPixel(dc_, x, y, value);
        return;
    }
    // The division rounds toward zero, so width 3 covers x-1 to x+1 and width 2 covers x and x+1.
    int first = -(width_ - 1) / 2;
    FillPixels(dc_, ToRect(Box{x + first, y + first, x + first + width_, y + first + width_}), value);
}

void PenStroke::Point(int x, int y) {
    if (!Visible()) return;
    // The count runs on from one Line to the next, so dots keep alternating round corners.
    bool gap = style_ == PS_DOT && (step_++ & 1);
    if (!gap) {
        Tip(x, y, ink_);
    } else if (fillGaps_) {
        Tip(x, y, gap_);
    }
}

void PenStroke::Line(int x0, int y0, int x1, int y1) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    // From (0,0) to (3,1) this draws (0,0), (1,0) and (2,1); equal ends draw nothing.
    while (x0 != x1 || y0 != y1) {
        Point(x0, y0);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

}  // namespace plat
