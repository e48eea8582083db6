// screens_x11_test.cpp — the saver on an X server of today's screens: wider
// than 1280 columns, and of two monitors laid out with `xrandr --setmonitor`
// (Xvfb keeps them when it runs with -noreset, as the harness starts it);
// a change of the layout while it runs ends it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "depth_pictures.h"
#include "known_colours.h"
#include "needs.h"
#include "picture_parts.h"
#include "stereogram_check.h"
#include "x11_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSaverWindow = "^Screen Saver.Stereogram$";
constexpr auto kSweepTimeLimit = std::chrono::seconds(20);

class X11ScreensTest : public ::testing::Test {
protected:
    void SetUp() override { VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool", "xwd", "xrandr"); }
};

// Waits until complaint finds nothing to say of the screen (an empty text);
// false, with its last complaint, if that never comes.
bool WaitUntil(vtest::X11Run& run, const std::function<std::string(const plat::RgbImage&)>& complaint,
               std::string* failure) {
    for (auto deadline = Clock::now() + kSweepTimeLimit; Clock::now() < deadline;) {
        *failure = complaint(run.ScreenShot());
        if (failure->empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}

// Each part of the screen, taken as a screen of its own, is the stereogram
// of the desktop's same part.
bool WaitForStereograms(vtest::X11Run& run, const plat::RgbImage& desktop, const std::vector<vtest::ScreenArea>& parts,
                        std::string* failure) {
    const vtest::DepthLevels depth = vtest::LevelsOf(desktop, vtest::LevelsOn256Colours());
    return WaitUntil(
        run,
        [&](const plat::RgbImage& shot) -> std::string {
            for (const vtest::ScreenArea& p : parts) {
                vtest::StereogramCheck check = vtest::CheckStereogram(depth, shot, p);
                if (!check.ok) return "part at x=" + std::to_string(p.left) + ": " + check.failure;
            }
            return "";
        },
        failure);
}

// The saver started over the relief picture; true when its window came.
bool StartOver(vtest::X11Run& run, const plat::RgbImage& desktop, const std::vector<std::string>& args = {"/s"}) {
    run.SetRootPicture(desktop);
    run.Start(args);
    return run.WaitForWindow(kSaverWindow) != 0;
}

void EndWithAMove(vtest::X11Run& run) {
    run.Tool({"xdotool", "mousemove", "7", "9"});
    run.Tool({"xdotool", "mousemove", "40", "30"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(X11ScreensTest, EveryColumnOfAWideScreenIsStereogram) {
    vtest::X11Run run(1920, 1080);
    ASSERT_TRUE(run.Ready());
    const plat::RgbImage desktop = vtest::ReliefPicture(1920, 1080);
    ASSERT_TRUE(StartOver(run, desktop));
    std::string failure;
    EXPECT_TRUE(WaitForStereograms(run, desktop, {{0, 0, 1920, 1080}}, &failure)) << failure;
    EndWithAMove(run);
}

TEST_F(X11ScreensTest, TheClassicWidthLeavesTheColumnsPastItBlack) {
    vtest::X11Run run(1920, 1080);
    ASSERT_TRUE(run.Ready());
    run.Files().ControlIni("[Velkora]\nFullWidth=0\n");
    const plat::RgbImage desktop = vtest::ReliefPicture(1920, 1080);
    ASSERT_TRUE(StartOver(run, desktop));
    std::string failure;
    EXPECT_TRUE(WaitForStereograms(run, desktop, {{0, 0, 1280, 1080}}, &failure)) << failure;
    EXPECT_TRUE(vtest::AllBlack(run.ScreenShot(), {1280, 0, 640, 1080}));
    EndWithAMove(run);
}

// The first monitor takes the output, so the automatic monitor of the whole
// screen goes.
void TwoMonitors(vtest::X11Run& run) {
    run.Tool({"xrandr", "--setmonitor", "left", "1920/508x1080/286+0+0", "screen"});
    run.Tool({"xrandr", "--setmonitor", "right", "1280/338x1024/270+1920+0", "none"});
}

TEST_F(X11ScreensTest, EachMonitorIsAStereogramOfItsOwn) {
    vtest::X11Run run(3200, 1200);
    ASSERT_TRUE(run.Ready());
    TwoMonitors(run);
    const plat::RgbImage desktop = vtest::ReliefPicture(3200, 1200);
    ASSERT_TRUE(StartOver(run, desktop));
    std::string failure;
    EXPECT_TRUE(WaitForStereograms(run, desktop, {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, &failure)) << failure;
    EXPECT_TRUE(vtest::AllBlack(run.ScreenShot(), {0, 1080, 1920, 120}));
    EndWithAMove(run);
}

TEST_F(X11ScreensTest, MonitorsOffIsOneStereogramAcrossBoth) {
    vtest::X11Run run(3200, 1200);
    ASSERT_TRUE(run.Ready());
    TwoMonitors(run);
    run.Files().ControlIni("[Velkora]\nMonitors=0\n");
    const plat::RgbImage desktop = vtest::ReliefPicture(3200, 1200);
    ASSERT_TRUE(StartOver(run, desktop));
    std::string failure;
    EXPECT_TRUE(WaitForStereograms(run, desktop, {{0, 0, 3200, 1200}}, &failure)) << failure;
    EndWithAMove(run);
}

// A monitor of 192 dots per inch (by the millimetres RandR tells) gets dots
// of two pixels: the screen is made of 2 x 2 squares, and scaled down by two
// it is the stereogram of the desktop scaled down by two.
TEST_F(X11ScreensTest, ADenseMonitorGetsDotsOfTwoPixels) {
    vtest::X11Run run(1600, 1200);
    ASSERT_TRUE(run.Ready());
    run.Tool({"xrandr", "--setmonitor", "dense", "1600/212x1200/159+0+0", "screen"});
    const plat::RgbImage small = vtest::ReliefPicture(800, 600);
    ASSERT_TRUE(StartOver(run, vtest::ScaledUp(small, 2)));
    const vtest::DepthLevels depth = vtest::LevelsOf(small, vtest::LevelsOn256Colours());
    std::string failure;
    EXPECT_TRUE(WaitUntil(
        run,
        [&](const plat::RgbImage& shot) -> std::string {
            if (!vtest::MadeOfSquares(shot, 2)) return "the screen is not made of 2 x 2 squares";
            return vtest::CheckStereogram(depth, vtest::ScaledDown(shot, 2), 800).failure;
        },
        &failure))
        << failure;
    EndWithAMove(run);
}

// An output switched off under the running saver: it ends as on input, and
// leaves the screen to the desktop.
TEST_F(X11ScreensTest, ALayoutChangeEndsTheSaver) {
    vtest::X11Run run(800, 600);
    ASSERT_TRUE(run.Ready());
    const plat::RgbImage desktop = vtest::ReliefPicture(800, 600);
    ASSERT_TRUE(StartOver(run, desktop));
    std::string failure;
    ASSERT_TRUE(WaitForStereograms(run, desktop, {{0, 0, 800, 600}}, &failure)) << failure;
    run.Tool({"xrandr", "--output", "screen", "--off"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(run.WindowExists(kSaverWindow));
}

}  // namespace
