// image_renderer.h — a whole symmetric stereogram, its rows spread over the cores.
#pragma once

#include <cstdint>

#include "depth_map.h"
#include "guide_dots.h"
#include "params.h"

namespace sirds {

// The stereogram of depth: as wide as depth, GuideMarginHeight(params) rows
// taller, the picture's row y at y + margin. Frames of a sequence made with
// the same seed share every row whose depths are the same. threads 0: every
// core. Parameters that ValidateParams refuses give an empty image.
RgbImage RenderImage(const DepthMap& depth, const Params& params, uint64_t seed, int threads = 0);

}  // namespace sirds
