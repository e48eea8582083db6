// pen_stroke.h — the pixels a DC's pen puts down: solid or dotted (the gaps
// in the background colour when the background mode is OPAQUE), a square tip
// for pens wider than one pixel, none for the null pen.
#pragma once

#include "gdi/gdi_internal.h"
#include "win16/gdi.h"

namespace plat {

class PenStroke {
public:
    explicit PenStroke(DeviceContext& dc);

    bool Visible() const { return style_ != PS_NULL; }

    // One point of the stroke, logical coordinates; dotted pens alternate.
    void Point(int x, int y);
    // From (x0, y0) to (x1, y1), the end point excluded, as LineTo draws.
    void Line(int x0, int y0, int x1, int y1);

private:
    void Tip(int x, int y, uint32_t value);

    DeviceContext& dc_;
    int16_t style_;
    int width_;
    uint32_t ink_;
    uint32_t gap_;
    bool fillGaps_;
    unsigned step_ = 0;
};

}  // namespace plat
