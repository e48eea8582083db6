// screens_test.cpp — the saver on today's screens, as a user runs it
// headless: wide screens covered edge to edge (or the classic 1280 columns
// and black beyond), a stereogram of its own on each monitor, dots of several
// pixels, a new stereogram every few seconds, and the [Velkora] settings.
#include <gtest/gtest.h>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "picture_parts.h"
#include "pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"

namespace vtest {
namespace {

// Long enough for the sweep of every monitor on the virtual clock: a band a
// tick, sixteen or seventeen bands a monitor.
constexpr int kSweptMs = 6000;

struct ScreenRun {
    SaverRun files;
    plat::RgbImage desktop;
    harness::RunResult result;
};

// velkora /s on a width x height screen showing desktop, with the given
// [Velkora] lines and VELKORA_MONITORS; one screenshot per entry of shotsAt
// (virtual milliseconds), named shot0, shot1, ...
void Start(ScreenRun& run, int width, int height, const std::string& velkora, const std::string& monitors = "",
           std::vector<int> shotsAt = {kSweptMs}) {
    run.files.Screen(width, height, 256);
    run.files.Desktop(run.desktop);
    if (!velkora.empty()) run.files.ControlIni("[Velkora]\n" + velkora);
    if (!monitors.empty()) run.files.env["VELKORA_MONITORS"] = monitors;
    int now = 0;
    for (size_t i = 0; i < shotsAt.size(); ++i) {
        run.files.script.push_back("wait " + std::to_string(shotsAt[i] - now));
        run.files.Screenshot("shot" + std::to_string(i));
        now = shotsAt[i];
    }
    run.files.script.push_back("move 1 1");
    run.result = run.files.Run({"/s"});
}

plat::RgbImage Swept(ScreenRun& run, int width, int height, const std::string& velkora, const std::string& monitors = "") {
    if (run.desktop.pixels.empty()) run.desktop = ReliefPicture(width, height);
    Start(run, width, height, velkora, monitors);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    return run.files.Shot("shot0");
}

// The part of the screen, taken as a screen of its own, is the stereogram of
// the desktop's same part.
StereogramCheck CheckPart(const plat::RgbImage& shot, const plat::RgbImage& desktop, const ScreenArea& part) {
    return CheckStereogram(LevelsOf(desktop, LevelsOn256Colours()), shot, part);
}

struct WideCase {
    int width, height;
};

class FullWidthTest : public testing::TestWithParam<WideCase> {};

TEST_P(FullWidthTest, EveryColumnIsStereogram) {
    const WideCase c = GetParam();
    ScreenRun run;
    plat::RgbImage shot = Swept(run, c.width, c.height, "");
    StereogramCheck check = CheckPart(shot, run.desktop, {0, 0, c.width, c.height});
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_GT(check.copiesChecked, long(c.height) * (c.width - 64) * 3 / 4);
    // The classic 1280 columns would leave the desktop there as it was.
    EXPECT_FALSE(Crop(shot, 1280, 0, c.width - 1280, c.height).pixels ==
                 Crop(run.desktop, 1280, 0, c.width - 1280, c.height).pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, FullWidthTest, testing::Values(WideCase{1920, 1080}, WideCase{2560, 1440}),
                         [](const testing::TestParamInfo<WideCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(ClassicWidthTest, ColumnsFrom1280OnAreBlack) {
    ScreenRun run;
    plat::RgbImage shot = Swept(run, 1920, 540, "FullWidth=0\n");
    StereogramCheck check = CheckPart(shot, run.desktop, {0, 0, 1280, 540});
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_TRUE(AllBlack(shot, {1280, 0, 640, 540}));
}

// A magnified picture is stretched over the classic columns only, and the
// columns past them are black, not the picture.
TEST(ClassicWidthTest, AMagnifiedPictureCoversTheClassicColumnsAndTheRestIsBlack) {
    ScreenRun run;
    run.desktop = SolidImage(1600, 200, {255, 255, 255});
    harness::WriteFile(run.files.Path("picture.bmp"), plat::Bmp24(ReliefPicture(100, 50)));
    run.files.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nMagnify=1\nBitMap=" + run.files.Path("picture.bmp") +
                         "\n[Velkora]\nFullWidth=0\n");
    run.files.Screen(1600, 200, 256);
    run.files.Desktop(run.desktop);
    run.files.script = {"wait 3000"};
    run.files.Screenshot("shot0");
    run.files.script.push_back("key A");
    ASSERT_EQ(run.files.Run({"/s"}).status, 0);
    plat::RgbImage shot = run.files.Shot("shot0");
    EXPECT_TRUE(AllBlack(shot, {1280, 0, 320, 200}));
    EXPECT_FALSE(AllBlack(shot, {0, 0, 1280, 200}));
}

// Two monitors of different sizes on a 3200 x 1200 screen.
const char kTwoMonitors[] = "1920x1080+0+0,1280x1024+1920+0";
const ScreenArea kLeft{0, 0, 1920, 1080}, kRight{1920, 0, 1280, 1024};

TEST(PerMonitorTest, EachMonitorIsAStereogramOfItsOwn) {
    ScreenRun run;
    plat::RgbImage shot = Swept(run, 3200, 1200, "", kTwoMonitors);
    for (const ScreenArea& monitor : {kLeft, kRight}) {
        StereogramCheck check = CheckPart(shot, run.desktop, monitor);
        EXPECT_TRUE(check.ok) << "monitor at x=" << monitor.left << ": " << check.failure;
    }
    // Across the bezel the strips do not run on: the screen as a whole is not one stereogram.
    EXPECT_FALSE(CheckPart(shot, run.desktop, {0, 0, 3200, 1024}).ok);
    // What no monitor shows is black.
    EXPECT_TRUE(AllBlack(shot, {0, 1080, 1920, 120}));
    EXPECT_TRUE(AllBlack(shot, {1920, 1024, 1280, 176}));
}

TEST(PerMonitorTest, MonitorsOffIsOneStereogramAcrossTheScreen) {
    ScreenRun run;
    plat::RgbImage shot = Swept(run, 3200, 1200, "Monitors=0\n", kTwoMonitors);
    StereogramCheck check = CheckPart(shot, run.desktop, {0, 0, 3200, 1200});
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_FALSE(CheckPart(shot, run.desktop, kRight).ok);
}

// The picture is centred on each monitor, and each monitor's stereogram is
// of its own picture.
TEST(PerMonitorTest, ABitmapIsShownOnEveryMonitor) {
    ScreenRun run;
    const plat::RgbImage picture = ReliefPicture(400, 300);
    run.desktop = SolidImage(3200, 1200, {0, 0, 0});
    harness::WriteFile(run.files.Path("picture.bmp"), plat::Bmp24(picture));
    run.files.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.files.Path("picture.bmp") + "\n");
    Start(run, 3200, 1200, "", kTwoMonitors);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    plat::RgbImage shot = run.files.Shot("shot0");
    plat::RgbImage shown = run.desktop;
    for (const ScreenArea& monitor : {kLeft, kRight})
        shown = Pasted(shown, picture, monitor.left + monitor.width / 2 - 200, monitor.top + monitor.height / 2 - 150);
    for (const ScreenArea& monitor : {kLeft, kRight}) {
        StereogramCheck check = CheckPart(shot, shown, monitor);
        EXPECT_TRUE(check.ok) << "monitor at x=" << monitor.left << ": " << check.failure;
    }
}

TEST(PerMonitorTest, AMalformedListIsRefusedBeforeTheSaverStarts) {
    ScreenRun run;
    run.desktop = SolidImage(640, 480, {0, 0, 0});
    Start(run, 640, 480, "", "640x480+0+0,320x200");
    EXPECT_EQ(run.result.status, 2);
    EXPECT_NE(run.result.err.find("VELKORA_MONITORS: monitor 2 (\"320x200\") is not WIDTHxHEIGHT+X+Y"),
              std::string::npos)
        << run.result.err;
    EXPECT_TRUE(run.files.Events().empty());
}

// Dots of two pixels a side: the screen is made of 2 x 2 squares, and scaled
// down by two it is the stereogram of the desktop scaled down by two (the
// desktop is of squares too, so that scaling it down is the same whichever
// pixel of a square stands for it).
TEST(DotSizeTest, TwoMakesTheScreenOfSquaresThatAreTheStereogramScaledUp) {
    ScreenRun run;
    const plat::RgbImage small = ReliefPicture(480, 270);
    run.desktop = ScaledUp(small, 2);
    plat::RgbImage shot = Swept(run, 960, 540, "DotSize=2\n");
    EXPECT_TRUE(MadeOfSquares(shot, 2));
    StereogramCheck check = CheckStereogram(LevelsOf(small, LevelsOn256Colours()), ScaledDown(shot, 2), 480);
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_GT(check.copiesChecked, 270L * 400);
}

// Automatic dots follow the monitor's density: 192 dots per inch (a 1920-pixel
// monitor 254 mm wide) make dots of two; a monitor of unknown size keeps one.
TEST(DotSizeTest, AutomaticDotsFollowEachMonitorsDensity) {
    ScreenRun run;
    const plat::RgbImage small = ReliefPicture(480, 270);
    run.desktop = ScaledUp(small, 2);
    plat::RgbImage shot = Swept(run, 960, 540, "", "480/64x540/71+0+0,480x540+480+0");
    const plat::RgbImage left = Crop(shot, 0, 0, 480, 540);
    EXPECT_TRUE(MadeOfSquares(left, 2));
    StereogramCheck check = CheckStereogram(LevelsOf(small, LevelsOn256Colours()), ScaledDown(shot, 2), {0, 0, 240, 270});
    EXPECT_TRUE(check.ok) << check.failure;
    check = CheckPart(shot, run.desktop, {480, 0, 480, 540});
    EXPECT_TRUE(check.ok) << check.failure;
    EXPECT_FALSE(MadeOfSquares(Crop(shot, 480, 0, 480, 540), 2));
}

// Where a monitor's width is not a whole number of dots, the columns left
// over are black.
TEST(DotSizeTest, ColumnsADotDoesNotFillAreBlack) {
    ScreenRun run;
    plat::RgbImage shot = Swept(run, 640, 480, "DotSize=3\n");
    EXPECT_TRUE(MadeOfSquares(Crop(shot, 0, 0, 639, 480), 3));
    EXPECT_TRUE(AllBlack(shot, {639, 0, 1, 480}));
    EXPECT_FALSE(AllBlack(shot, {0, 0, 639, 480}));
}

// Renew=2: two seconds after the first stereogram a new one, of the same
// desktop with new dots, and so on.
TEST(RenewTest, ANewStereogramOfTheSameDesktopEveryTwoSeconds) {
    ScreenRun run;
    run.desktop = ReliefPicture(640, 480);
    Start(run, 640, 480, "Renew=2\n", "", {1500, 3500, 5500});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    std::vector<plat::RgbImage> shots;
    for (int i = 0; i < 3; ++i) {
        shots.push_back(run.files.Shot("shot" + std::to_string(i)));
        StereogramCheck check = CheckPart(shots.back(), run.desktop, {0, 0, 640, 480});
        EXPECT_TRUE(check.ok) << "shot " << i << ": " << check.failure;
    }
    EXPECT_FALSE(shots[1].pixels == shots[0].pixels);
    EXPECT_FALSE(shots[2].pixels == shots[1].pixels);
}

// Bands of the greys of the colour cube the 256-colour screen starts with:
// shown exactly while the system palette's free entries hold them.
plat::RgbImage CubeGreys(int width, int height) {
    plat::RgbImage p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t grey = static_cast<uint8_t>(0x33 * ((x * 6 / width + y * 3 / height) % 6));
            p.pixels.push_back(plat::Rgb{grey, grey, grey});
        }
    }
    return p;
}

// "Use Either" chooses again for each new stereogram: over a few, the desktop
// and the bitmap are both seen, each the stereogram of its own depth; the
// desktop keeps its colours after a bitmap brought a palette of its own.
TEST(RenewTest, UseEitherChoosesItsSourceAgainEachTime) {
    ScreenRun run;
    run.desktop = CubeGreys(640, 480);
    const plat::RgbImage picture = ReliefPicture(640, 480);
    harness::WriteFile(run.files.Path("picture.bmp"), plat::Bmp24(picture));
    run.files.ControlIni("[Screen Saver.Stereogram]\nUseBoth=1\nMagnify=1\nBitMap=" + run.files.Path("picture.bmp") +
                         "\n[Velkora]\nRenew=2\n");
    std::vector<int> shotsAt;
    for (int i = 0; i < 8; ++i) shotsAt.push_back(1900 + 2000 * i);
    Start(run, 640, 480, "", "", shotsAt);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    const DepthLevels desktopDepth = LevelsOf(run.desktop, BrightnessLevels(run.desktop));
    const DepthLevels bitmapDepth = LevelsOf(picture, LevelsOn256Colours());
    int desktops = 0, bitmaps = 0;
    for (size_t i = 0; i < shotsAt.size(); ++i) {
        const plat::RgbImage shot = run.files.Shot("shot" + std::to_string(i));
        const bool desktop = CheckStereogram(desktopDepth, shot, 640).ok;
        const bool bitmap = CheckStereogram(bitmapDepth, shot, 640).ok;
        EXPECT_TRUE(desktop || bitmap) << "shot " << i << " is the stereogram of neither";
        desktops += desktop;
        bitmaps += bitmap;
    }
    EXPECT_GT(desktops, 0);
    EXPECT_GT(bitmaps, 0);
}

// Without Renew the desktop's stereogram stays, as the classic saver's does.
TEST(RenewTest, WithoutItTheDesktopsStereogramStays) {
    ScreenRun run;
    run.desktop = ReliefPicture(640, 480);
    Start(run, 640, 480, "", "", {1500, 3500});
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_TRUE(run.files.Shot("shot0").pixels == run.files.Shot("shot1").pixels);
}

// A value that is not one falls back to the key's default, said in one line
// naming the key; the run goes on.
TEST(SettingsTest, BadValuesFallBackToTheDefaultNamingTheKey) {
    ScreenRun run;
    run.desktop = ReliefPicture(1600, 200);
    Start(run, 1600, 200, "FullWidth=yes\nDotSize=7\nMonitors=1\nRenew=-3\n");
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.result.err,
              "velkora: [Velkora] FullWidth=yes in CONTROL.INI is not a number from 0 to 1; 1 is used\n"
              "velkora: [Velkora] DotSize=7 in CONTROL.INI is not a number from 0 to 4; 0 is used\n"
              "velkora: [Velkora] Renew=-3 in CONTROL.INI is not a number from 0 to 86400; 0 is used\n");
    StereogramCheck check = CheckPart(run.files.Shot("shot0"), run.desktop, {0, 0, 1600, 200});
    EXPECT_TRUE(check.ok) << check.failure;
}

// The configuration dialog neither reads nor needs them.
TEST(SettingsTest, TheConfigurationDialogLeavesThemAlone) {
    SaverRun run;
    run.ControlIni("[Velkora]\nDotSize=9\n");
    run.script = {"key Escape"};
    harness::RunResult result = run.Run({});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(run.ControlIniText(), "[Velkora]\nDotSize=9\n");
}

}  // namespace
}  // namespace vtest
