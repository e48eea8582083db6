// render_run.h — depth pictures and runs of velkora-render and of the saver
// for the render tests.
#pragma once

#include <string>
#include <vector>

#include "image/image_io.h"
#include "run_program.h"

namespace vtest {

// A relief of greys: a ramp, a bright disc and a step.
plat::RgbImage GreyRelief(int width, int height);

void WritePng(const std::string& path, const plat::RgbImage& image);
plat::RgbImage ReadImage(const std::string& path);

// velkora-render with args, in a clean environment.
harness::RunResult Render(const std::vector<std::string>& args);

struct SaverSetup {
    int width = 0, height = 0, colours = 256;
    std::string bitmapPath;  // the depth picture as the saver's bitmap
    std::string flags;       // CONTROL.INI lines beyond UseBitmap and BitMap
    unsigned seed = 0;       // VELKORA_CLOCK_START
};

// `velkora /s` on a black desktop, its screen after the first sweep.
plat::RgbImage SaverScreen(const SaverSetup& setup);

}  // namespace vtest
