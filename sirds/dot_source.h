// dot_source.h — the colour a free pixel takes: a random dot, fixed by the
// sequence's seed, the row and the column (so a row's dots never depend on
// other rows, nor on the depth), or the texture tiled over the picture.
#pragma once

#include <cstdint>

#include "params.h"

namespace sirds {

class DotSource {
public:
    DotSource(const Params& params, uint64_t seed, int y);

    // The colour of column x (in pixels of the picture, not of the fine row).
    Rgb At(int x) const {
        if (textureRow_) return textureRow_[x % textureWidth_];
        return RandomDot(x);
    }

private:
    Rgb RandomDot(int x) const;

    DotStyle style_;
    uint64_t rowKey_;
    const Rgb* textureRow_ = nullptr;
    int textureWidth_ = 0;
};

}  // namespace sirds
