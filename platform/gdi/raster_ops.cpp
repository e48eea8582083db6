// raster_ops.cpp — raster operations on boxes of pixels. Plain copies and
// fills go through whole rows; the rest combine pixel by pixel.
#include "gdi/raster_ops.h"

#include "gdi/pixel_rows.h"
#include "win16/gdi.h"

namespace plat {

// Applies a raster operation to a box, choosing the cheapest way that gives the same pixels.
// RasterBox sends same-format copies and constant fills to the row functions, and leaves the rest
// to CombineBox, which reads, combines and stores each pixel. CombinePixel holds the rule for a
// single pixel and also supplies the fill value. Boxes are not clipped here.
uint32_t CombinePixel(RasterOp op, uint32_t source, uint32_t destination, uint32_t pattern, PixelFormat format) {
    switch (op) {
        case RasterOp::SrcCopy:
            return source;
        case RasterOp::SrcPaint:
            return source | destination;
        case RasterOp::SrcAnd:
            return source & destination;
        case RasterOp::SrcInvert:
            return source ^ destination;
        case RasterOp::PatCopy:
            return pattern;
        case RasterOp::Blackness:
            return BlackPixel(format);
        case RasterOp::Whiteness:
            return WhitePixel(format);
        case RasterOp::DstInvert:
            // The mask drops bits the format lacks: at 4 bits, 5 inverts to 0x0A.
            return ~destination & PixelMask(format);
    }
    return destination;
}

namespace {

bool IsFill(RasterOp op) { return op == RasterOp::PatCopy || op == RasterOp::Blackness || op == RasterOp::Whiteness; }

void CombineBox(RasterOp op, Surface& to, const Box& box, const Surface* from, int fromX, int fromY, uint32_t pattern) {
    PixelFormat format = to.Format();
    for (int y = 0; y < box.Height(); ++y) {
        for (int x = 0; x < box.Width(); ++x) {
            // Conversion comes before combining, so that both operands' bits mean the same in the
            // destination's format. Without a source the operand is 0.
            uint32_t source = from ? ConvertPixel(from->Get(fromX + x, fromY + y), from->Format(), format) : 0;
            uint32_t destination = to.Get(box.left + x, box.top + y);
            to.Set(box.left + x, box.top + y, CombinePixel(op, source, destination, pattern, format));
        }
    }
}

}  // namespace

void RasterBox(RasterOp op, Surface& to, const Box& box, const Surface* from, int fromX, int fromY, uint32_t pattern) {
    if (box.Empty()) return;
    // A surface passed with an operation that ignores it is dropped, which spares CombineBox a
    // needless conversion per pixel.
    if (!UsesSource(op)) from = nullptr;
    if (op == RasterOp::SrcCopy && from && from->Format() == to.Format()) {
        CopyPixelBox(*from, fromX, fromY, to, box);
    } else if (IsFill(op)) {
        // Fill operations depend on neither source nor destination, so one value computed with
        // zeros serves the whole box.
        FillPixelBox(to, box, CombinePixel(op, 0, 0, pattern, to.Format()));
    } else {
        CombineBox(op, to, box, from, fromX, fromY, pattern);
    }
}

}  // namespace plat
