// stretch_mapping.cpp — putting stretch rectangles into a normal form.
#include "gdi/stretch_mapping.h"

namespace plat {
namespace {

// A negative extent counts back from its origin: the span it covers, and a flip.
void Normalise(int& origin, int& extent, bool& flip) {
    if (extent < 0) {
        origin += extent;
        extent = -extent;
        flip = !flip;
    }
}

}  // namespace

std::optional<StretchMapping> StretchMapping::Make(int destX, int destY, int destW, int destH, int srcX, int srcY,
                                                   int srcW, int srcH) {
    if (destW == 0 || destH == 0 || srcW == 0 || srcH == 0) return std::nullopt;
    StretchMapping m;
    Normalise(destX, destW, m.flipX_);
    Normalise(destY, destH, m.flipY_);
    Normalise(srcX, srcW, m.flipX_);
    Normalise(srcY, srcH, m.flipY_);
    m.dest_ = Box{destX, destY, destX + destW, destY + destH};
    m.srcLeft_ = srcX;
    m.srcTop_ = srcY;
    m.srcWidth_ = srcW;
    m.srcHeight_ = srcH;
    return m;
}

}  // namespace plat
