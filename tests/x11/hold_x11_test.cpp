// hold_x11_test.cpp — the saver holds its screen against other clients: what
// another program does to its window (unmap, lower, move, cover, destroy)
// is undone within a second, events it sends are no input, and only the
// user, typing the password, ends the saver. Under XScreenSaver the saver
// ends with the window it was given.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "depth_pictures.h"
#include "needs.h"
#include "scrambled_form.h"
#include "stereogram_check.h"
#include "x11_run.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 640, kHeight = 480;
constexpr const char* kSaverWindow = "Screen Saver.Stereogram";
constexpr const char* kPasswordBox = "Screen Saver Password";
constexpr auto kPutBackTime = std::chrono::seconds(1);
constexpr auto kSweepTime = std::chrono::seconds(10);

class X11HoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool");
    }
};

// Why another client could still do something the saver must not allow,
// or see something it must not see; "" when the screen is held.
std::string WhyNotHeld(vtest::X11Run& run, const vtest::DepthLevels& depth) {
    ::Display* x = run.Connection();
    const Window root = DefaultRootWindow(x);
    if (!run.Running()) return "the saver has ended";
    if (run.FindWindow(kPasswordBox)) return "the password box is up";
    if (XGrabKeyboard(x, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != AlreadyGrabbed) {
        XUngrabKeyboard(x, CurrentTime);
        XSync(x, False);
        return "another client could grab the keyboard";
    }
    if (XGrabPointer(x, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None, CurrentTime) !=
        AlreadyGrabbed) {
        XUngrabPointer(x, CurrentTime);
        XSync(x, False);
        return "another client could grab the pointer";
    }
    const vtest::StereogramCheck check = vtest::CheckStereogram(depth, run.RootImage(), kWidth);
    return check.ok ? "" : "the screen is not the stereogram: " + check.failure;
}

// Polls until the screen is held or the time is up; the last complaint.
std::string HeldWithin(vtest::X11Run& run, const vtest::DepthLevels& depth, std::chrono::milliseconds limit) {
    std::string why;
    for (auto deadline = Clock::now() + limit;;) {
        why = WhyNotHeld(run, depth);
        if (why.empty() || Clock::now() >= deadline) return why;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool Viewable(::Display* x, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(x, w, &a) && a.map_state == IsViewable;
}

// Everything the saver was sent before has been taken in and acted on:
// its window, unmapped, is back twice over. The second time it is put back
// from inside whatever the first batch of events led to (a dialog's own
// loop), so a dialog opened by those events exists by then.
bool Settled(vtest::X11Run& run) {
    ::Display* x = run.Connection();
    for (int round = 0; round < 2; ++round) {
        const Window saver = run.FindWindow(kSaverWindow);
        XUnmapWindow(x, saver);
        XSync(x, False);
        auto deadline = Clock::now() + kPutBackTime;
        while (!Viewable(x, saver) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!Viewable(x, saver)) return false;
    }
    return true;
}

XEvent InputEventFor(::Display* x, Window w, int type) {
    XEvent e{};
    e.xany.type = type;
    e.xany.window = w;
    XKeyEvent& key = e.xkey;  // key, button and motion events share this layout
    key.root = DefaultRootWindow(x);
    key.x = key.y = key.x_root = key.y_root = 200;
    key.same_screen = True;
    if (type == KeyPress) key.keycode = XKeysymToKeycode(x, 'a');
    if (type == ButtonPress) e.xbutton.button = Button1;
    return e;
}

struct Attack {
    const char* name;
    std::function<void(vtest::X11Run&, Window saver)> act;
};

void SendInput(vtest::X11Run& run, Window saver, int type, long mask) {
    XEvent e = InputEventFor(run.Connection(), saver, type);
    XSendEvent(run.Connection(), saver, True, mask, &e);
}

// An override-redirect window over the whole screen, as a program that
// wanted to show what lies beneath would map.
void Cover(vtest::X11Run& run, Window) {
    ::Display* x = run.Connection();
    XSetWindowAttributes a{};
    a.override_redirect = True;
    a.background_pixel = WhitePixel(x, DefaultScreen(x));
    Window cover = XCreateWindow(x, DefaultRootWindow(x), 0, 0, kWidth, kHeight, 0, CopyFromParent, InputOutput,
                                 CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(x, cover);
}

void TakeFocus(vtest::X11Run& run, Window) {
    ::Display* x = run.Connection();
    Window other = run.CreatePlainWindow(10, 10, 50, 50);
    XSetInputFocus(x, other, RevertToParent, CurrentTime);
}

const Attack kAttacks[] = {
    {"unmap", [](vtest::X11Run& run, Window w) { XUnmapWindow(run.Connection(), w); }},
    {"lower", [](vtest::X11Run& run, Window w) { XLowerWindow(run.Connection(), w); }},
    {"move", [](vtest::X11Run& run, Window w) { XMoveWindow(run.Connection(), w, 120, 90); }},
    {"resize", [](vtest::X11Run& run, Window w) { XResizeWindow(run.Connection(), w, 200, 100); }},
    {"cover", Cover},
    {"reparent",
     [](vtest::X11Run& run, Window w) {
         ::Display* x = run.Connection();
         Window hidden = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
         XReparentWindow(x, w, hidden, 0, 0);
     }},
    {"destroy", [](vtest::X11Run& run, Window w) { XDestroyWindow(run.Connection(), w); }},
    {"take the focus", TakeFocus},
    {"send a key", [](vtest::X11Run& run, Window w) { SendInput(run, w, KeyPress, KeyPressMask); }},
    {"send a click", [](vtest::X11Run& run, Window w) { SendInput(run, w, ButtonPress, ButtonPressMask); }},
    {"send motion",
     [](vtest::X11Run& run, Window w) {
         SendInput(run, w, MotionNotify, PointerMotionMask);
         XEvent moved = InputEventFor(run.Connection(), w, MotionNotify);
         moved.xmotion.x = moved.xmotion.x_root = 300;
         XSendEvent(run.Connection(), w, True, PointerMotionMask, &moved);
     }},
};

TEST_F(X11HoldTest, WhatAnotherClientDoesIsUndoneAndOnlyThePasswordEndsTheSaver) {
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    run.Files().ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" +
                           vtest::ScrambledForm("stereo") + "\n");
    const plat::RgbImage desktop = vtest::ReliefPicture(kWidth, kHeight);
    const vtest::DepthLevels depth = vtest::LevelsOf(desktop, vtest::LevelsOn256Colours());
    run.SetRootPicture(desktop);
    run.Start({"/s"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver.Stereogram$"));
    ASSERT_EQ(HeldWithin(run, depth, kSweepTime), "");
    for (const Attack& attack : kAttacks) {
        SCOPED_TRACE(attack.name);
        attack.act(run, run.FindWindow(kSaverWindow));
        XSync(run.Connection(), False);
        EXPECT_EQ(HeldWithin(run, depth, kPutBackTime), "");
        ASSERT_TRUE(Settled(run)) << "the saver's window stayed unmapped";
        EXPECT_EQ(HeldWithin(run, depth, kPutBackTime), "") << "once the saver had taken in all it was sent";
    }
    run.Tool({"xdotool", "mousemove", "30", "40"});
    run.Tool({"xdotool", "mousemove", "60", "80"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver Password$"));
    run.Tool({"xdotool", "type", "stereo"});
    run.Tool({"xdotool", "key", "Return"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// A grab another program holds when the saver starts is taken as soon as it
// is let go, however long that takes.
TEST_F(X11HoldTest, AGrabAnotherClientHeldIsTakenOnceLetGo) {
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    ::Display* x = run.Connection();
    const Window root = DefaultRootWindow(x);
    ASSERT_EQ(XGrabKeyboard(x, root, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(x, False);
    run.Start({"/s"});
    const std::string errors = run.Files().Path("program.err");
    for (auto deadline = Clock::now() + kSweepTime;
         harness::ReadFile(errors).find("trying again") == std::string::npos && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(harness::ReadFile(errors).find("another program holds the keyboard grab; trying again"), std::string::npos);
    XUngrabKeyboard(x, CurrentTime);
    XSync(x, False);
    bool taken = false;
    for (auto deadline = Clock::now() + kPutBackTime; !taken && Clock::now() < deadline;) {
        taken = XGrabKeyboard(x, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) == AlreadyGrabbed;
        if (!taken) XUngrabKeyboard(x, CurrentTime);
        XSync(x, False);
        if (!taken) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(taken) << "the saver did not take the keyboard within a second of its release";
    EXPECT_TRUE(run.Running());
}

// XScreenSaver destroys the window it gave a display mode when it no longer
// needs it; the mode must not run on without a screen.
TEST_F(X11HoldTest, UnderXScreenSaverTheSaverEndsWithItsWindow) {
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    Window given = run.CreatePlainWindow(0, 0, kWidth, kHeight);
    const plat::RgbImage picture = vtest::ReliefPicture(kWidth, kHeight);
    run.SetBackground(given, picture);
    run.Files().env["XSCREENSAVER_WINDOW"] = std::to_string(given);
    run.Files().env["PATH"] = run.Files().dir;  // no xscreensaver-getimage
    run.Start({"/s"});
    const vtest::DepthLevels depth = vtest::LevelsOf(picture, vtest::LevelsOn256Colours());
    for (auto deadline = Clock::now() + kSweepTime;
         !vtest::CheckStereogram(depth, run.RootImage(), kWidth).ok && Clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XDestroyWindow(run.Connection(), given);
    XSync(run.Connection(), False);
    const auto destroyed = Clock::now();
    while (run.Running() && Clock::now() - destroyed < kPutBackTime)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(run.Running()) << "still running a second after its window went";
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

// The saver never runs on without its screen: the X server gone, it says so
// and ends with status 1, its lock free for the next run.
TEST_F(X11HoldTest, TheSaverEndsWhenItsDisplayGoes) {
    vtest::X11Run run(kWidth, kHeight);
    ASSERT_TRUE(run.Ready());
    run.Start({"/s"});
    ASSERT_TRUE(run.WaitForWindow("^Screen Saver.Stereogram$"));
    run.StopServer();
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("velkora: the connection to the X display was lost"), std::string::npos) << result.err;
    vtest::SaverRun next;
    next.env = run.Files().env;
    next.env["VELKORA_BACKEND"] = "headless";
    next.script = {"wait 200", "key Escape"};
    EXPECT_EQ(next.Run({"/s"}).status, 0) << "the lock was kept";
}

}  // namespace
