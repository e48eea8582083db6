// saver_x11_test.cpp — the saver on a real X server: it shows the stereogram
// of the desktop, holds the keyboard, ends on input, and asks for the password.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "depth_pictures.h"
#include "pictures.h"
#include "scrambled_form.h"
#include "needs.h"
#include "stereogram_check.h"
#include "x11_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSaverWindow = "^Screen Saver.Stereogram$";
constexpr auto kSweepTimeLimit = std::chrono::seconds(10);

class X11SaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool", "xwd");
    }
};

// Starts `velkora /s` over the relief picture and waits for its stereogram.
bool SweepDesktop(vtest::X11Run& run, int width, int height, std::string* failure) {
    plat::RgbImage desktop = vtest::ReliefPicture(width, height);
    run.SetRootPicture(desktop);
    run.Start({"/s"});
    if (!run.WaitForWindow(kSaverWindow)) return *failure = "no saver window", false;
    return run.WaitForStereogram(desktop, 0, 0, desktop.height, failure, kSweepTimeLimit);
}

struct ScreenSize {
    const char* name;
    int width, height;
};

class X11SweepTest : public X11SaverTest, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(X11SweepTest, ShowsTheStereogramOfTheDesktopAndAMouseMoveEndsIt) {
    vtest::X11Run run(GetParam().width, GetParam().height);
    ASSERT_TRUE(run.Ready());
    std::string failure;
    EXPECT_TRUE(SweepDesktop(run, GetParam().width, GetParam().height, &failure)) << failure;
    run.Tool({"xdotool", "mousemove", "7", "9"});
    run.Tool({"xdotool", "mousemove", "40", "30"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Sizes, X11SweepTest,
                         ::testing::Values(ScreenSize{"XGA", 1024, 768}, ScreenSize{"SVGA", 800, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11SaverTest, HoldsTheKeyboardAndPointerAndATypedKeyEndsIt) {
    vtest::X11Run run(640, 480);
    ASSERT_TRUE(run.Ready());
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, 640, 480, &failure)) << failure;
    ::Display* other = run.Connection();
    Window root = DefaultRootWindow(other);
    EXPECT_EQ(XGrabKeyboard(other, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), AlreadyGrabbed);
    EXPECT_EQ(XGrabPointer(other, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime),
              AlreadyGrabbed);
    run.Tool({"xdotool", "key", "a"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST_F(X11SaverTest, AWrongPasswordIsRefusedAndTheRightOneCloses) {
    vtest::X11Run run(640, 480);
    ASSERT_TRUE(run.Ready());
    run.Files().ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" + vtest::ScrambledForm("stereo") +
                           "\n");
    std::string failure;
    ASSERT_TRUE(SweepDesktop(run, 640, 480, &failure)) << failure;
    run.Tool({"xdotool", "mousemove", "3", "4"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver Password$"));
    run.Tool({"xdotool", "type", "wrong"});
    run.Tool({"xdotool", "key", "Return"});
    ASSERT_TRUE(run.WaitForWindow("^Invalid password$"));
    run.Tool({"xdotool", "key", "Return"});
    for (auto deadline = Clock::now() + std::chrono::seconds(5);
         run.WindowExists("^Invalid password$") && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(run.WindowExists(kSaverWindow)) << "the saver ended on a wrong password";
    run.Tool({"xdotool", "type", "stereo"});
    run.Tool({"xdotool", "key", "Return"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> events = run.Files().Events();
    EXPECT_EQ(std::count(events.begin(), events.end(),
                         "messagebox Invalid password: You have entered an incorrect password."),
              1);
}

// In XScreenSaver's window no activation tells the saver where the mouse is:
// it takes the first move for that, hiding the pointer, and ends on the next.
// Two moves sent at once would come as one, so the second waits for the
// saver's word on the first.
void DismissInsideTheWindow(vtest::X11Run& run, int left, int top) {
    run.Tool({"xdotool", "mousemove", std::to_string(left + 10), std::to_string(top + 10)});
    for (auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;) {
        std::vector<std::string> events = run.Files().Events();
        if (std::find(events.begin(), events.end(), "cursor hidden") != events.end()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.Tool({"xdotool", "mousemove", std::to_string(left + 60), std::to_string(top + 50)});
}

// XScreenSaver hands its display modes a window of its own in
// $XSCREENSAVER_WINDOW: the stereogram goes there, of what it showed.
TEST_F(X11SaverTest, DrawsIntoTheWindowXScreenSaverGives) {
    constexpr int kLeft = 40, kTop = 30, kWidth = 320, kHeight = 200;
    vtest::X11Run run(640, 480);
    ASSERT_TRUE(run.Ready());
    Window given = run.CreatePlainWindow(kLeft, kTop, kWidth, kHeight);
    plat::RgbImage picture = vtest::ReliefPicture(kWidth, kHeight);
    run.SetBackground(given, picture);
    run.Files().env["XSCREENSAVER_WINDOW"] = std::to_string(given);
    // What the window shows, not whatever xscreensaver-getimage would paint there.
    run.Files().env["PATH"] = run.Files().dir;
    run.Start({"/s"});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(picture, kLeft, kTop, picture.height, &failure, kSweepTimeLimit)) << failure;
    DismissInsideTheWindow(run, kLeft, kTop);
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// Under XScreenSaver the desktop picture comes from its image helper,
// xscreensaver-getimage, which paints into the window it is handed. A
// stand-in on PATH paints a relief there over the window's black: the
// stereogram is of the relief.
TEST_F(X11SaverTest, TheImageHelpersPictureIsTheDepthSource) {
    constexpr int kLeft = 40, kTop = 30, kWidth = 320, kHeight = 200;
    vtest::X11Run run(640, 480);
    ASSERT_TRUE(run.Ready());
    Window given = run.CreatePlainWindow(kLeft, kTop, kWidth, kHeight);
    run.SetBackground(given, vtest::SolidImage(kWidth, kHeight, vtest::colour::kBlack));
    const plat::RgbImage painted = vtest::ReliefPicture(kWidth, kHeight);
    vtest::SaverRun& files = run.Files();
    ASSERT_TRUE(plat::WritePngFile(files.Path("desktop-snapshot.png"), painted));
    std::filesystem::create_directories(files.Path("bin"));
    const std::string helper = files.Path("bin/xscreensaver-getimage");
    harness::WriteFile(helper, "#!/bin/sh\nexec '" + harness::ProgramPath("velkora-getimage-stand-in") + "' '" +
                                   files.Path("desktop-snapshot.png") + "' \"$1\"\n");
    std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    files.env["PATH"] = files.Path("bin");
    files.env["XSCREENSAVER_WINDOW"] = std::to_string(given);
    run.Start({"/s"});
    std::string failure;
    EXPECT_TRUE(run.WaitForStereogram(painted, kLeft, kTop, painted.height, &failure, kSweepTimeLimit)) << failure;
    DismissInsideTheWindow(run, kLeft, kTop);
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// X11 chosen because $DISPLAY is set gives way to headless; asked for by
// name, it ends the run.
TEST(X11StartTest, ADisplayWithoutAServerIsReportedAtOnce) {
    vtest::SaverRun files;
    files.env["VELKORA_BACKEND"] = "x11";
    files.env["DISPLAY"] = ":99";
    files.env["VELKORA_SCREENSHOT"] = files.Path("shot.png");
    auto started = Clock::now();
    harness::RunResult named = harness::RunProgram(harness::ProgramPath("velkora"), {"/s"}, files.env, 10);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.err.find("cannot open the X display \":99\""), std::string::npos) << named.err;

    files.env.erase("VELKORA_BACKEND");
    harness::RunResult chosen = harness::RunProgram(harness::ProgramPath("velkora"), {"/s"}, files.env, 60);
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_NE(chosen.err.find("cannot open the X display \":99\"; trying headless instead"), std::string::npos)
        << chosen.err;
    EXPECT_TRUE(std::filesystem::exists(files.Path("shot.png")));
}

}  // namespace
