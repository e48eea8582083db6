// --decode through the program: the depth map comes back from a classic
// stereogram level for level, and from a symmetric one within a sixteenth of
// the depth range, away from the sides that have no partner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "depth_scenes.h"
#include "symmetric_files.h"

namespace {

// Sends known depth through velkora-render twice, once to make a stereogram and once to decode it,
// and compares the decoded greys with the depth that went in. The files pass through a temporary
// directory of the test's own as depth, stereogram and decoded picture, and each run's status is
// asserted before its output is read. The classic test wants exact levels and the symmetric one
// closeness, both over a share of the pixels, while the last test decodes noise to check the
// summary line. kHeight serves both kinds of picture, kWidth only the symmetric one.
constexpr int kWidth = 400;
constexpr int kHeight = 40;

harness::RunResult RunRender(const std::vector<std::string>& args) {
    return harness::RunProgram(harness::ProgramPath("velkora-render"), args, {});
}

constexpr int kClassicWidth = 640;

// Levels 0 to 15: terraces with sheer rises and falls, and a dome over a
// ramp, as greys the saver reads as those levels.
sirds::RgbImage ClassicLevels(std::vector<int>* levels) {
    // Levels and pixels are appended in the same row order, so levels must come in empty for y *
    // kClassicWidth + x to find a pixel's level.
    sirds::RgbImage picture{kClassicWidth, kHeight, {}};
    const int terraces[] = {0, 6, 15, 3, 9, 0};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kClassicWidth; ++x) {
            // Distance from the dome's centre in units of its radius: 1 is reached 60 pixels away.
            const double d = std::hypot(x - 450.0, y - 20.0) / 60.0;
            // The dome runs from level 6 at its rim to 15 at its centre and covers about x 390 to
            // 510, clear of the terraces. The terrace index stays in range: at x 319, y 39 it is
            // 358 * 6 / 360 = 5, the last entry. The ramp goes from 3 at x 320 to 5 at the right
            // side.
            const int level = d < 1 ? 6 + static_cast<int>(9 * std::sqrt(1 - d * d))
                                    : x < 320 ? terraces[(x + y) * 6 / 360] : x * 6 / kClassicWidth;
            levels->push_back(level);
            // The middle of a band of sixteen greys: level 6 becomes 104, and (3 * 104) div 48 is
            // 6 again.
            const uint8_t grey = static_cast<uint8_t>(16 * level + 8);
            picture.pixels.push_back({grey, grey, grey});
        }
    return picture;
}

TEST(DecodeTest, ClassicLevelsComeBackExactly) {
    const std::string dir = harness::MakeTempDir();
    std::vector<int> levels;
    vtest::WriteColours(dir + "/depth.png", ClassicLevels(&levels));
    // Random dots: a pattern tile repeats of itself, and so at more than one distance.
    harness::RunResult made = RunRender({"--seed", "4", "--background", "random", dir + "/depth.png", dir + "/stereogram.png"});
    ASSERT_EQ(made.status, 0) << made.err;
    harness::RunResult decoded = RunRender({"--decode", dir + "/stereogram.png", "-o", dir + "/decoded.png"});
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_NE(decoded.err.find("pixels undecided"), std::string::npos) << decoded.err;
    const sirds::RgbImage grey = vtest::ReadColours(dir + "/decoded.png");
    ASSERT_EQ(grey.width, kClassicWidth);
    long exact = 0, counted = 0;
    // The first 64 columns are left out, as dots there may have no partner to the left. Decoded
    // greys spread the levels over the full range, 17 * 15 being 255.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 64; x < kClassicWidth; ++x, ++counted)
            exact += grey.Row(y)[x].r == 17 * levels[static_cast<size_t>(y) * kClassicWidth + x];
    // 576 columns by 40 rows make 23040 pixels, of which 22809 must be exact.
    EXPECT_GE(exact, counted * 99 / 100) << exact << " of " << counted;
}

TEST(DecodeTest, SymmetricDepthComesBackWithinASixteenth) {
    const std::string dir = harness::MakeTempDir();
    const sirds::DepthMap depth = vtest::WriteDepth(dir + "/depth.png", stest::Dome(kWidth, kHeight));
    // The same dpi goes to the making and to the decoding; the second round overwrites the first
    // one's files.
    for (const char* dpi : {"96", "72"}) {
        harness::RunResult made = vtest::RenderSymmetric({"--seed", "8", "--dpi", dpi}, dir + "/depth.png",
                                                         dir + "/stereogram.png");
        ASSERT_EQ(made.status, 0) << made.err;
        harness::RunResult decoded = RunRender({"--decode", dir + "/stereogram.png", "--method", "symmetric", "--dpi", dpi,
                                             "-o", dir + "/decoded.png"});
        ASSERT_EQ(decoded.status, 0) << decoded.err;
        const sirds::RgbImage grey = vtest::ReadColours(dir + "/decoded.png");
        // 63.5 / 25.4 is 2.5, so 96 dpi gives 240 and a half of 120, and 72 dpi gives 180 and 90.
        // That much is left out at either side.
        const int half = static_cast<int>(std::lround(63.5 / 25.4 * std::stod(dpi))) / 2;
        long close = 0, counted = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = half; x < kWidth - half; ++x, ++counted)
                close += std::abs(grey.Row(y)[x].r - 255.0 * depth.Row(y)[x]) <= 255.0 / 16;
        // At 96 dpi 160 columns by 40 rows are counted, so 5760 of 6400 pixels must lie within 255
        // / 16, about 16 greys.
        EXPECT_GE(close, counted * 9 / 10) << dpi << " dpi: " << close << " of " << counted;
    }
}

TEST(DecodeTest, TheSummaryCountsTheUndecidedPixels) {
    const std::string dir = harness::MakeTempDir();
    sirds::RgbImage noise{80, 20, {}};
    // The products wrap at 256. As 37 is odd, the red values repeat only after 256 pixels, so no
    // two pixels of an 80-pixel row have the same colour.
    for (int i = 0; i < 80 * 20; ++i) noise.pixels.push_back({uint8_t(i * 37), uint8_t(i * 91), uint8_t(i * 13)});
    vtest::WriteColours(dir + "/noise.png", noise);
    harness::RunResult decoded = RunRender({"--decode", dir + "/noise.png", "-o", dir + "/decoded.png"});
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    // One newline means that the summary is the only line on standard error.
    EXPECT_EQ(std::count(decoded.err.begin(), decoded.err.end(), '\n'), 1) << decoded.err;
    // 80 * 20 is 1600; how many of them are undecided is left open.
    EXPECT_NE(decoded.err.find("of 1600 pixels undecided"), std::string::npos) << decoded.err;
}

}  // namespace
