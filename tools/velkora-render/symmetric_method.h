// symmetric_method.h — the symmetric stereogram of a depth map at its full
// resolution (the sirds module), written through the same writers as the
// classic picture: a 24-bit PNG or BMP.
#pragma once

#include <cstdint>
#include <string>

#include "depth_map.h"
#include "options.h"
#include "params.h"
#include "rgb_image.h"
#include "run_outcome.h"

namespace render {

// What every picture of a run shares: the settings, the texture, the seed.
struct SymmetricRun {
    sirds::Params params;     // the texture not yet in them
    sirds::RgbImage texture;  // empty without --texture
    sirds::DepthOrientation orientation;
    uint64_t seed = 0;
    int threads = 0;  // 0: every core
};

// The run of the options, its texture read.
RunOutcome PrepareSymmetric(const RenderOptions& options, uint16_t seed, SymmetricRun* run);

// The stereogram of the depth picture at depthPath, written to outPath;
// nothing is written when the picture or the settings for it are refused.
RunOutcome RenderSymmetric(const SymmetricRun& run, const std::string& depthPath, const std::string& outPath);

}  // namespace render
