// stereogram_check.h — verifies that a screen is the stereogram of a depth
// picture, independently of the engine: it recomputes every pixel's depth
// level and the generator's effective levels, then checks that each pixel the
// rules copy equals the pixel (64 - level) to its left, and that rows 64
// apart start from the same pattern row.
#pragma once

#include <string>
#include <vector>

#include "image/image_io.h"

namespace vtest {

// Depth levels, one per pixel, row-major.
struct DepthLevels {
    int width = 0;
    int height = 0;
    std::vector<int> level;
    int At(int x, int y) const { return level[static_cast<size_t>(y) * width + x]; }
};

// Levels of a picture shown on the 256-colour screen: each colour matched to
// the initial system palette, level = (r + g + b) div 48 of the matched colour.
DepthLevels LevelsOn256Colours(const plat::RgbImage& picture, bool reverse);
// Levels on the 4-bit path: the index of the nearest of the 16 standard colours.
DepthLevels LevelsOn16Colours(const plat::RgbImage& picture, bool reverse);

struct StereogramCheck {
    bool ok = true;
    std::string failure;  // the first rule broken, with its place
    long copiesChecked = 0;
    long patternChecks = 0;
};

// Checks columns 0 .. renderWidth - 1 of every row of screen against depth.
StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, int renderWidth);

}  // namespace vtest
