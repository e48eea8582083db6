// symmetric_method.cpp — depth map in, stereogram out.
#include "symmetric_method.h"

#include <new>

#include "image/png_encode.h"
#include "image_renderer.h"
#include "output_file.h"
#include "picture_input.h"

namespace render {

// Leaves params.texture as the options gave it: RenderSymmetric points its own copy at
// run->texture, so no pointer into the run goes stale if the run is copied or moved.
RunOutcome PrepareSymmetric(const RenderOptions& o, uint16_t seed, SymmetricRun* run) {
    run->params = o.symmetric;
    run->orientation = sirds::DepthOrientation{.reverse = o.reverse, .crossEyed = o.crossEyed};
    run->seed = seed;
    run->threads = o.jobs;
    std::string error;
    if (!o.texturePath.empty() && !ReadPicture(o.texturePath, "--texture " + o.texturePath, &run->texture, &error))
        return {kBadInput, error};
    return {};
}

namespace {

// RenderAndWrite hands the pixels over as plain bytes with a stride of 3 * width, so 100 pixels
// take 300 bytes; padding in Rgb would shift the colours.
static_assert(sizeof(sirds::Rgb) == 3, "a stereogram's rows are red, green and blue bytes");

RunOutcome RenderAndWrite(const sirds::DepthMap& depth, const sirds::Params& params, const SymmetricRun& run,
                          const std::string& outPath) {
    const sirds::RgbImage stereogram = sirds::RenderImage(depth, params, run.seed, run.threads);
    // An empty picture is taken as a failed render, and is caught before the output is touched.
    if (stereogram.pixels.empty()) return {kFailed, "the stereogram could not be made"};
    // Unfiltered, a row's links are repeats that deflate finds; filters would
    // mix in the row above, which repeats elsewhere.
    const plat::PngPicture rows{.width = stereogram.width, .height = stereogram.height, .bitsPerPixel = 24,
                                .palette = {}, .rows = reinterpret_cast<const uint8_t*>(stereogram.pixels.data()),
                                .stride = 3 * static_cast<size_t>(stereogram.width), .filterRows = false};
    std::string error;
    if (!WriteOutput(rows, outPath, &error)) return {kFailed, error};
    return {};
}

}  // namespace

RunOutcome RenderSymmetric(const SymmetricRun& run, const std::string& depthPath, const std::string& outPath) {
    std::string error;
    sirds::DepthMap depth;
    if (!ReadDepthMap(depthPath, run.orientation, &depth, &error)) return {kBadInput, error};
    sirds::Params params = run.params;
    // The pointer reaches into the caller's run, which must stay alive and unchanged until the
    // render is over.
    if (!run.texture.pixels.empty()) params.texture = &run.texture;
    // The check needs the map's width, so it follows the reading; it comes before the render so
    // that refused settings write nothing.
    if (std::optional<std::string> refused = sirds::ValidateParams(params, depth.width)) return {kBadInput, *refused};
    try {
        // Both the render and the writing are covered, so memory running out in this thread during
        // either becomes an exit status.
        return RenderAndWrite(depth, params, run, outPath);
    } catch (const std::bad_alloc&) {
        return {kFailed, "not enough memory for the stereogram"};
    }
}

}  // namespace render
