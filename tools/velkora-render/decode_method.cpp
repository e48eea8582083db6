// decode_method.cpp — stereogram in, depth map out.
#include "decode_method.h"

#include <cstdio>
#include <new>

#include "decoder.h"
#include "image/png_encode.h"
#include "input_file.h"
#include "output_file.h"
#include "picture_input.h"

namespace render {
namespace {

// Reads a stereogram, recovers its depth with one of two decoders, writes the result as an 8-bit
// grey picture and reports how much stayed undecided. DecodeStereogram runs these steps in order
// and returns at the first that fails: an unreadable picture or refused parameters give kBadInput,
// lack of memory while decoding or a failed write gives kFailed. The parameters are checked
// against the picture's width before the symmetric decoder runs.
RunOutcome Decode(const RenderOptions& o, const sirds::RgbImage& stereogram, sirds::DecodedDepth* depth) {
    if (o.method == Method::Classic) {
        *depth = sirds::DecodeClassic(stereogram, o.jobs);
        return {};
    }
    if (std::optional<std::string> refused = sirds::ValidateParams(o.symmetric, stereogram.width))
        return {kBadInput, *refused};
    *depth = sirds::DecodeSymmetric(stereogram, o.symmetric, o.jobs);
    return {};
}

void Summarize(const sirds::DecodedDepth& depth) {
    // Widening before the multiplication keeps the product out of int range limits. An empty
    // picture reports 0.0 % instead of dividing by zero; 1600 undecided of 64000 pixels gives 2.5
    // %.
    const long long pixels = static_cast<long long>(depth.width) * depth.height;
    std::fprintf(stderr, "velkora-render: %lld of %lld pixels undecided (%.1f %%), written as 0\n",
                 static_cast<long long>(depth.undecided), pixels, pixels ? 100.0 * depth.undecided / pixels : 0.0);
}

}  // namespace

RunOutcome DecodeStereogram(const RenderOptions& o) {
    std::string error;
    sirds::RgbImage stereogram;
    if (!ReadPicture(o.stereogramPath, InputName(o.stereogramPath), &stereogram, &error)) return {kBadInput, error};
    sirds::DecodedDepth depth;
    try {
        if (RunOutcome refused = Decode(o, stereogram, &depth); refused.status) return refused;
    } catch (const std::bad_alloc&) {
        return {kFailed, "not enough memory to decode the stereogram"};
    }
    // The rows are borrowed from depth.grey, so depth must stay alive and unchanged until
    // WriteOutput returns. A stride equal to the width means rows without padding.
    const plat::PngPicture greys{.width = depth.width, .height = depth.height, .bitsPerPixel = 8, .palette = {},
                                 .rows = depth.grey.data(), .stride = static_cast<size_t>(depth.width)};
    if (!WriteOutput(greys, o.outPath, &error)) return {kFailed, error};
    Summarize(depth);
    return {};
}

}  // namespace render
