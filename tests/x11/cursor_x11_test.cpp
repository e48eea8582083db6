// cursor_x11_test.cpp — what cursor the user sees: none over the stereogram,
// under the saver's grab, from the first frame; the arrow over the password
// box, and none again once the box is gone.
#include <gtest/gtest.h>

#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <thread>

#include "depth_pictures.h"
#include "needs.h"
#include "scrambled_form.h"
#include "stereogram_check.h"
#include "x11_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640, kHeight = 480;
// The limit of each wait on its own, not of the whole test.
constexpr auto kTimeLimit = std::chrono::seconds(5);

class X11CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool");
    }
};

// The cursor the server shows now, as XFixes gives it: whether any pixel of
// its image can be seen.
bool CursorShows(::Display* x) {
    // The image is allocated by Xlib, so it is freed below on the path that got one; without an
    // image the answer is "not shown".
    XFixesCursorImage* image = XFixesGetCursorImage(x);
    if (!image) return false;
    bool seen = false;
    // Each pixel is ARGB in the low 32 bits, so the shift leaves the alpha: 0xff000000 gives 255,
    // a visible black, and 0 gives 0. The first visible pixel ends the loop.
    for (int i = 0; i < image->width * image->height && !seen; ++i) seen = (image->pixels[i] >> 24) != 0;
    XFree(image);
    return seen;
}

// Returns at the first match, so it proves that the state was reached, not that it lasts.
bool CursorBecomes(::Display* x, bool shows) {
    for (auto deadline = Clock::now() + kTimeLimit; Clock::now() < deadline;) {
        if (CursorShows(x) == shows) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST_F(X11CursorTest, NoneOverTheStereogramAndTheArrowOverThePasswordBox) {
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    int event = 0, error = 0;
    // Every check below reads the cursor through XFixes, so its presence is settled before the
    // first of them.
    VTEST_NEEDS(XFixesQueryExtension(run.Connection(), &event, &error), "the X server's XFixes extension");
    // With a password set, moving the mouse brings up the password box, which the second half of
    // the test needs.
    run.Files().ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" +
                           vtest::ScrambledForm("stereo") + "\n");
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    const vtest::DepthLevels depth = vtest::LevelsOf(desktop, vtest::LevelsOn256Colours());
    run.SetRootPicture(desktop);
    // The starting point for the later checks: had the cursor been invisible already, finding none
    // over the saver would prove nothing.
    EXPECT_TRUE(CursorShows(run.Connection())) << "the server's own cursor, before the saver";
    run.Start({"/s"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver.Stereogram$"));
    EXPECT_TRUE(CursorBecomes(run.Connection(), false)) << "a cursor shows over the saver";
    for (auto deadline = Clock::now() + kTimeLimit;
         !vtest::CheckStereogram(depth, run.RootImage(), kWidth).ok && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asked once, without polling: the cursor was already gone before the picture came and must
    // not have returned with it.
    EXPECT_FALSE(CursorShows(run.Connection())) << "a cursor shows over the stereogram";

    // Two different positions, so the pointer really moves wherever it stood before.
    run.Tool({"xdotool", "mousemove", "20", "20"});
    run.Tool({"xdotool", "mousemove", "40", "40"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver Password$"));
    XWindowAttributes box;
    ASSERT_TRUE(XGetWindowAttributes(run.Connection(), run.FindWindow("Screen Saver Password"), &box));
    // The attributes are relative to the parent window; no window manager is started here to put a
    // frame around the box, so they serve as screen coordinates. A box at x 200 and 240 wide gives
    // 320.
    run.Tool({"xdotool", "mousemove", std::to_string(box.x + box.width / 2), std::to_string(box.y + box.height / 3)});
    EXPECT_TRUE(CursorBecomes(run.Connection(), true)) << "no arrow over the password box";

    run.Tool({"xdotool", "key", "Escape"});
    // The box must be gone first, or the next check could still be looking at the pointer over it.
    for (auto deadline = Clock::now() + kTimeLimit; run.FindWindow("Screen Saver Password") && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(CursorBecomes(run.Connection(), false)) << "a cursor shows over the stereogram after the box";
}

}  // namespace
