// raster_ops.h — the raster operations BitBlt, StretchBlt and PatBlt accept,
// applied to pixel values (palette indices combine bit by bit, as on a
// palette device).
#pragma once

#include <cstdint>
#include <optional>

#include "gdi/box.h"
#include "gdi/surface.h"
#include "win16/types.h"

namespace plat {

enum class RasterOp : uint8_t { SrcCopy, SrcPaint, SrcAnd, SrcInvert, PatCopy, Blackness, Whiteness, DstInvert };

std::optional<RasterOp> RasterOpFromCode(DWORD code);
bool UsesSource(RasterOp op);

// The new destination value; source and pattern already in the destination's format.
uint32_t CombinePixel(RasterOp op, uint32_t source, uint32_t destination, uint32_t pattern, PixelFormat format);

// Applies op to box of to. Ops with a source read the same-sized box at
// (fromX, fromY) of from, which is another surface; its pixels are converted to
// the destination's format when the formats differ.
void RasterBox(RasterOp op, Surface& to, const Box& box, const Surface* from, int fromX, int fromY, uint32_t pattern);

}  // namespace plat
