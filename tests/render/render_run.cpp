// render_run.cpp — helpers of the render tests.
#include "render_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"

namespace vtest {

// Makes depth pictures, carries them to and from PNG files, and runs either velkora-render or the
// saver itself, so that tests can compare the two. A picture that cannot be written or read
// throws, which ends the calling test with the reason. SaverScreen sets up screen, desktop and
// settings before its run, then hands back the captured screen.
plat::RgbImage GreyRelief(int width, int height) {
    plat::RgbImage image{width, height, std::vector<plat::Rgb>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The disc is centred at 60% of the width and half the height: at 120 x 80 that is
            // (72, 40) with a radius of about 26.7.
            double d = std::hypot(x - width * 0.6, y - height * 0.5);
            // The ramp fills the left quarter and runs down from 60: at height 80 the last row
            // gives 60 + 79 * 120 / 80 = 178.
            int grey = d < height / 3.0 ? 250 : (x < width / 4 ? 60 + y * 120 / height : 20);
            // Comes last so that the corner step wins wherever it meets the disc.
            if (x > width * 3 / 4 && y > height * 3 / 4) grey = 140;
            image.pixels[static_cast<size_t>(y) * width + x] = plat::Rgb{uint8_t(grey), uint8_t(grey / 2), uint8_t(grey)};
        }
    }
    return image;
}

void WritePng(const std::string& path, const plat::RgbImage& image) {
    std::string error;
    plat::ImageResult written = plat::WritePngFile(path, image);
    if (!written) throw std::runtime_error(written.Reason());
}

plat::RgbImage ReadImage(const std::string& path) {
    plat::RgbImage image;
    std::string error;
    if (plat::ImageResult result = plat::ReadImageFile(path, &image); !result) throw std::runtime_error(path + ": " + result.Reason());
    return image;
}

harness::RunResult Render(const std::vector<std::string>& args) { return harness::RunProgram(harness::ProgramPath("velkora-render"), args, {}); }

plat::RgbImage SaverScreen(const SaverSetup& s) {
    SaverRun run;
    run.Screen(s.width, s.height, s.colours);
    run.Desktop(SolidImage(s.width, s.height, {0, 0, 0}));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + s.bitmapPath + "\n" + s.flags);
    run.env["VELKORA_CLOCK_START"] = std::to_string(s.seed);
    run.script = {"wait 5000"};
    run.Screenshot("screen");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    return run.Shot("screen");
}

}  // namespace vtest
