// display_mode_x11_test.cpp — velkora as XScreenSaver starts its display
// modes: in the window given with --window-id, on the root window with
// --root, and with the frames-per-second box of --fps.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "depth_pictures.h"
#include "needs.h"
#include "x11_run.h"

namespace {

class X11DisplayModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool", "xwd");
    }
};

void EndWithAMouseMove(vtest::X11Run& run, int x, int y) {
    run.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    run.Tool({"xdotool", "mousemove", std::to_string(x + 30), std::to_string(y + 20)});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(X11DisplayModeTest, WindowIdDrawsInThatWindow) {
    constexpr int kLeft = 50, kTop = 40, kWidth = 300, kHeight = 180;
    vtest::X11Run run(640, 480);
    ASSERT_TRUE(run.Ready());
    Window given = run.CreatePlainWindow(kLeft, kTop, kWidth, kHeight);
    const plat::RgbImage picture = vtest::ReliefPicture(kWidth, kHeight);
    run.SetBackground(given, picture);
    run.Files().env["PATH"] = run.Files().dir;  // what the window shows, without xscreensaver-getimage
    char id[24];
    std::snprintf(id, sizeof id, "0x%lx", given);
    run.Start({"--window-id", id});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(picture, kLeft, kTop, kHeight, &failure)) << failure;
    EndWithAMouseMove(run, kLeft + 10, kTop + 10);
}

TEST_F(X11DisplayModeTest, RootDrawsOnTheRootWindowOutsideXScreenSaver) {
    vtest::X11Run run(480, 360);
    ASSERT_TRUE(run.Ready());
    const plat::RgbImage desktop = vtest::ReliefPicture(480, 360);
    run.SetRootPicture(desktop);
    run.Files().env["PATH"] = run.Files().dir;
    run.Start({"--root"});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(desktop, 0, 0, 360, &failure)) << failure;
    EXPECT_FALSE(run.WindowExists("^Screen Saver.Stereogram$")) << "no window of its own";
    EndWithAMouseMove(run, 20, 20);
}

// The box shows white text on black in the lower-left corner, over the
// picture but never in it: the rows above it are the stereogram.
TEST_F(X11DisplayModeTest, FpsShowsTheFrameRateInTheLowerLeftCorner) {
    constexpr int kWidth = 400, kHeight = 240, kBox = 20;
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    run.SetRootPicture(desktop);
    run.Files().env["PATH"] = run.Files().dir;
    run.Start({"--root", "--fps"});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(desktop, 0, 0, kHeight - kBox, &failure)) << failure;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const plat::RgbImage corner = vtest::Crop(run.ScreenShot(), 0, kHeight - kBox, 80, kBox);
    long white = 0, black = 0;
    for (const plat::Rgb& c : corner.pixels) {
        white += c == plat::Rgb{255, 255, 255};
        black += c == plat::Rgb{0, 0, 0};
    }
    EXPECT_GT(white, 20) << "the text";
    EXPECT_GT(black, 200) << "its box";
    EndWithAMouseMove(run, 30, 30);
}

}  // namespace
