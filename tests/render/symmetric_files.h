// symmetric_files.h — depth maps written as the files users give
// velkora-render, and its stereograms read back, for the tests of the
// symmetric method, the decoder and frame sequences.
#pragma once

#include <string>
#include <vector>

#include "depth_map.h"
#include "rgb_image.h"
#include "run_program.h"

namespace vtest {

enum class DepthForm { Grey16Png, Grey8Png, RgbPng, Bmp24 };

// depth written to path in form (its z rounded to the form's greys); returns
// the depths the file holds, as velkora-render reads them.
sirds::DepthMap WriteDepth(const std::string& path, const sirds::DepthMap& depth, DepthForm form = DepthForm::Grey16Png);

void WriteColours(const std::string& path, const sirds::RgbImage& picture);
sirds::RgbImage ReadColours(const std::string& path);

// velkora-render --method symmetric with args (then DEPTH OUT, when given).
harness::RunResult RenderSymmetric(const std::vector<std::string>& args, const std::string& depthPath = "",
                                   const std::string& outPath = "");

}  // namespace vtest
