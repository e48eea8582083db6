// frame_sequence.h — every frame of a numbered sequence of depth pictures made
// into stereograms with the same seed, so that rows whose depth did not
// change keep their dots and an animation does not shimmer.
#pragma once

#include <string>

#include "run_outcome.h"
#include "symmetric_method.h"

namespace render {

// The frames are the depth pictures depthPattern names, from the lowest
// number present (0 or 1) up to the first number missing; each stereogram
// goes to outPattern's name of the same number. The patterns, the output
// names and the first frame are checked before anything is written.
RunOutcome RenderFrames(const SymmetricRun& run, const std::string& depthPattern, const std::string& outPattern);

}  // namespace render
