// decoder.h — recovers the depth map of a stereogram from its repeats: the
// classic picture (each pixel repeats the one 64 - level to its left) or a
// symmetric one made with the given parameters.
#pragma once

#include <cstdint>
#include <vector>

#include "params.h"
#include "rgb_image.h"

namespace sirds {

struct DecodedDepth {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> grey;  // row-major; 0 where undecided
    int64_t undecided = 0;      // pixels whose repeat could not be told
};

// Classic levels 0..15 as grey 17 x level.
DecodedDepth DecodeClassic(const RgbImage& stereogram, int threads = 0);

// Depth z as grey round(255 z), by the eye separation and depth of field of
// params (the others do not matter here; params valid for the picture's width).
DecodedDepth DecodeSymmetric(const RgbImage& stereogram, const Params& params, int threads = 0);

}  // namespace sirds
