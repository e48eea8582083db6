// stretch_mapping.h — nearest-neighbour mapping of a destination rectangle
// onto a source rectangle, for StretchBlt and the DIB calls. A negative extent
// mirrors, as on Windows; a destination pixel shows the source pixel under its
// centre.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "device/box.h"

namespace plat {

class StretchMapping {
public:
    // Destination in target coordinates; source in the source's own. Empty
    // (nullopt) when any extent is 0.
    static std::optional<StretchMapping> Make(int destX, int destY, int destW, int destH, int srcX, int srcY, int srcW,
                                              int srcH);

    const Box& Dest() const { return dest_; }
    int SourceX(int x) const { return srcLeft_ + Nearest(x - dest_.left, dest_.Width(), srcWidth_, flipX_); }
    int SourceY(int y) const { return srcTop_ + Nearest(y - dest_.top, dest_.Height(), srcHeight_, flipY_); }

    // The source column of each destination column of part, left to right.
    std::vector<int> SourceColumns(const Box& part) const {
        std::vector<int> columns(static_cast<size_t>(part.Width()));
        for (int x = part.left; x < part.right; ++x) columns[static_cast<size_t>(x - part.left)] = SourceX(x);
        return columns;
    }

private:
    static int Nearest(int i, int destExtent, int srcExtent, bool flip) {
        if (flip) i = destExtent - 1 - i;
        if (destExtent == srcExtent) return i;
        return static_cast<int>((int64_t{2} * i + 1) * srcExtent / (int64_t{2} * destExtent));
    }

    Box dest_;
    int srcLeft_ = 0, srcTop_ = 0, srcWidth_ = 0, srcHeight_ = 0;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace plat
