// raster_ops.h — the raster operations BitBlt, StretchBlt and PatBlt accept,
// applied to pixel values (palette indices combine bit by bit, as on a
// palette device).
#pragma once

#include <cstdint>
#include <optional>

#include "device/box.h"
#include "device/surface.h"
#include "win16/gdi.h"

namespace plat {

enum class RasterOp : uint8_t { SrcCopy, SrcPaint, SrcAnd, SrcInvert, PatCopy, Blackness, Whiteness, DstInvert };

inline std::optional<RasterOp> RasterOpFromCode(DWORD code) {
    switch (code) {
        case SRCCOPY:
            return RasterOp::SrcCopy;
        case SRCPAINT:
            return RasterOp::SrcPaint;
        case SRCAND:
            return RasterOp::SrcAnd;
        case SRCINVERT:
            return RasterOp::SrcInvert;
        case PATCOPY:
            return RasterOp::PatCopy;
        case BLACKNESS:
            return RasterOp::Blackness;
        case WHITENESS:
            return RasterOp::Whiteness;
        case DSTINVERT:
            return RasterOp::DstInvert;
        default:
            return std::nullopt;
    }
}

inline bool UsesSource(RasterOp op) {
    return op == RasterOp::SrcCopy || op == RasterOp::SrcPaint || op == RasterOp::SrcAnd || op == RasterOp::SrcInvert;
}

// The new destination value; source and pattern already in the destination's format.
uint32_t CombinePixel(RasterOp op, uint32_t source, uint32_t destination, uint32_t pattern, PixelFormat format);

// Applies op to box of to. Ops with a source read the same-sized box at
// (fromX, fromY) of from, which is another surface; its pixels are converted to
// the destination's format when the formats differ.
void RasterBox(RasterOp op, Surface& to, const Box& box, const Surface* from, int fromX, int fromY, uint32_t pattern);

}  // namespace plat
