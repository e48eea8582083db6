// row_renderer.h — one row of a symmetric stereogram from that row's depths.
// A row depends only on the parameters, the seed, its index and its depths,
// so rows can be made in any order, on any thread, and a row whose depths
// did not change comes out byte for byte as before.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "params.h"
#include "visibility.h"

namespace sirds {

// Scratch memory for rows, kept between them so that a row allocates nothing
// once the workspace has seen a row as wide. One per thread.
struct RowWorkspace {
    std::vector<float> fineDepth;
    std::vector<int> same;
    std::vector<Rgb> fineColours;
    VisibilityTest visibility;
};

// out.size() == depthRow.size(), params valid for that width (ValidateParams).
void RenderRow(const Params& params, uint64_t seed, int y, std::span<const float> depthRow, std::span<Rgb> out,
               RowWorkspace& work);

}  // namespace sirds
