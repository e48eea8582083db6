// A bitmap file as the depth source: where the picture lands on the screen,
// and the timer repaints that draw it again with a fresh pattern.
#include <gtest/gtest.h>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"

namespace {

const plat::Rgb kRed{255, 0, 0};

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
};

// The red part of rows from firstRow on: the rows above are already rendered.
Box RedBox(const plat::RgbImage& shot, int firstRow) {
    Box b;
    for (int y = firstRow; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (!(shot.pixels[static_cast<size_t>(y) * shot.width + x] == kRed)) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
        }
    }
    return b;
}

std::string RedBitmap(int width, int height) {
    return plat::Bmp8(width, height, {kRed}, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0));
}

struct PlacementCase {
    const char* name;
    int screenW, screenH;
    int picW, picH;
    bool magnify, aspect;
    Box expected;  // the picture's rectangle, clipped to the rows measured and the screen
};

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, DrawsThePictureWhereTheSettingsSay) {
    const PlacementCase c = GetParam();
    vtest::SaverRun run;
    run.Screen(c.screenW, c.screenH, 256);
    run.Desktop(vtest::SolidImage(c.screenW, c.screenH, {0, 0, 0}));
    harness::WriteFile(run.Path("picture.bmp"), RedBitmap(c.picW, c.picH));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") +
                   "\nMagnify=" + (c.magnify ? "1" : "0") + "\nAspect=" + (c.aspect ? "1" : "0") + "\n");
    run.script = {"wait 1"};  // the first paint has drawn the picture, the first tick is yet to come
    run.Screenshot("drawn");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"});
    ASSERT_EQ(result.status, 0) << result.err;
    int firstRow = c.screenH / 4;  // below the first bands, which are rendered at once
    Box b = RedBox(run.Shot("drawn"), firstRow);
    EXPECT_EQ(b.left, c.expected.left);
    EXPECT_EQ(b.right, c.expected.right);
    EXPECT_EQ(b.top, std::max(c.expected.top, firstRow));
    EXPECT_EQ(b.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    testing::Values(PlacementCase{"Centred", 640, 480, 320, 200, false, false, {160, 140, 479, 339}},
                    PlacementCase{"HalvesTruncatedApart", 640, 480, 101, 51, false, false, {270, 215, 370, 265}},
                    PlacementCase{"LargerThanTheScreen", 640, 480, 800, 600, false, false, {0, 0, 639, 479}},
                    PlacementCase{"AspectWithoutMagnifyIsCentred", 640, 480, 320, 200, false, true, {160, 140, 479, 339}},
                    PlacementCase{"Magnified", 640, 480, 320, 200, true, false, {0, 0, 639, 479}},
                    PlacementCase{"AspectWiderPicture", 640, 480, 320, 200, true, true, {0, 40, 639, 439}},
                    PlacementCase{"AspectSquareIs479Wide", 640, 480, 100, 100, true, true, {80, 0, 558, 479}},
                    PlacementCase{"AspectTallPicture", 1024, 768, 200, 320, true, true, {272, 0, 750, 767}},
                    PlacementCase{"MagnifiedOnAWideScreenCoversTheRenderedWidth", 1600, 400, 100, 100, true, false,
                                  {0, 0, 1599, 399}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// The middle of a picture larger than the screen is shown.
TEST(BitmapModeTest, LargePictureShowsItsMiddle) {
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    std::vector<uint8_t> pixels(800 * 600, 0);
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (x < 80 || x >= 720 || y < 60 || y >= 540) pixels[static_cast<size_t>(y) * 800 + x] = 1;
        }
    }
    harness::WriteFile(run.Path("picture.bmp"), plat::Bmp8(800, 600, {kRed, {0, 0, 255}}, pixels));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    run.script = {"wait 1"};
    run.Screenshot("drawn");
    run.script.push_back("key A");
    ASSERT_EQ(run.Run({"/s"}).status, 0);
    plat::RgbImage shot = run.Shot("drawn");
    for (int y = 120; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) ASSERT_EQ(shot.pixels[static_cast<size_t>(y) * 640 + x], kRed) << x << "," << y;
    }
}

// Each timer repaint (the tick after the 5000th) draws the bitmap again and
// sweeps it with a fresh pattern; in desktop mode later repaints change nothing.
TEST(BitmapModeTest, TimerRepaintRedrawsTheBitmapWithAFreshPattern) {
    vtest::SaverRun run;
    run.Screen(320, 160, 256);
    run.Desktop(vtest::SolidImage(320, 160, {0, 0, 0}));
    harness::WriteFile(run.Path("picture.bmp"), RedBitmap(100, 100));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nRandom=1\nDefault=0\nBitMap=" + run.Path("picture.bmp") +
                   "\n");
    run.script = {"wait 270000"};
    run.Screenshot("first");
    run.script.push_back("wait 5050");  // 275050 ms: 5000 ticks of 55 ms have passed, the repaint has not
    run.Screenshot("before");
    run.script.push_back("wait 100");
    run.Screenshot("redrawn");
    run.script.push_back("wait 10000");
    run.Screenshot("second");
    run.script.push_back("key A");
    ASSERT_EQ(run.Run({"/s"}).status, 0);

    plat::RgbImage first = run.Shot("first");
    EXPECT_EQ(first.pixels, run.Shot("before").pixels);
    // Only the picture's rectangle is drawn again; the rest keeps the first stereogram.
    plat::RgbImage redrawn = run.Shot("redrawn");
    for (int y = 80; y < 130; ++y) {
        for (int x = 110; x < 210; ++x) ASSERT_EQ(redrawn.pixels[static_cast<size_t>(y) * 320 + x], kRed) << x << "," << y;
    }
    plat::RgbImage second = run.Shot("second");
    EXPECT_NE(first.pixels, second.pixels);
    // The first sweep's depth is the picture on the black desktop; the second's
    // is the picture drawn again over the first stereogram, which is depth too.
    auto pasted = [](plat::RgbImage screen) {
        for (int y = 30; y < 130; ++y) {
            for (int x = 110; x < 210; ++x) screen.pixels[static_cast<size_t>(y) * 320 + x] = kRed;
        }
        return screen;
    };
    vtest::StereogramCheck check = vtest::CheckStereogram(
        vtest::LevelsOf(pasted(vtest::SolidImage(320, 160, {0, 0, 0})), vtest::LevelsOn256Colours()), first, 320);
    EXPECT_TRUE(check.ok) << "first sweep: " << check.failure;
    plat::RgbImage secondDepth = pasted(first);
    check = vtest::CheckStereogram(vtest::LevelsOf(secondDepth, vtest::BrightnessLevels(secondDepth)), second, 320);
    EXPECT_TRUE(check.ok) << "second sweep: " << check.failure;
}

TEST(BitmapModeTest, DesktopModeRepaintsChangeNothing) {
    vtest::SaverRun run;
    run.Screen(320, 160, 256);
    run.Desktop(vtest::ReliefPicture(320, 160));
    run.script = {"wait 270000"};
    run.Screenshot("first");
    run.script.push_back("wait 20000");
    run.Screenshot("later");
    run.script.push_back("key A");
    ASSERT_EQ(run.Run({"/s"}).status, 0);
    EXPECT_EQ(run.Shot("first").pixels, run.Shot("later").pixels);
}

}  // namespace
