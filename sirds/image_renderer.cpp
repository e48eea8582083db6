// image_renderer.cpp — rows on workers, each with its own scratch, then the guide dots.
#include "image_renderer.h"

#include <vector>

#include "parallel_rows.h"
#include "row_renderer.h"

namespace sirds {

// Renders the depth rows on the workers into the part of the image below the margin, then draws
// the guide dots above them. ForEachRow joins its helpers before it returns, so the dots are drawn
// when every row is done.
RgbImage RenderImage(const DepthMap& depth, const Params& params, uint64_t seed, int threads) {
    RgbImage image;
    // ValidateParams sees only the width, so the height is checked here.
    if (depth.height <= 0 || ValidateParams(params, depth.width)) return image;
    const int margin = GuideMarginHeight(params);
    image.width = depth.width;
    image.height = depth.height + margin;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);

    const int workers = WorkerCount(threads, depth.height);
    std::vector<RowWorkspace> workspaces(workers);
    ForEachRow(depth.height, workers, [&](int worker, int y) {
        RenderRow(params, seed, y, std::span<const float>(depth.Row(y), depth.width),
                  std::span<Rgb>(image.Row(y + margin), image.width), workspaces[worker]);
    });
    DrawGuideDots(params, image);
    return image;
}

}  // namespace sirds
