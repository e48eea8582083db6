// config_x11_test.cpp — the configuration dialog as an ordinary X window:
// clicked with xdotool where its controls are, closed by the window manager;
// under openbox a dialog of fixed size with our own caption only, and moved
// by dragging that caption, with a window manager or without one.
#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "config_run.h"
#include "needs.h"
#include "user/window_internal.h"
#include "x11_run.h"

namespace {

constexpr const char* kCaption = "^Velkora  v 1.01   Configuration$";
class X11ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        VTEST_NEEDS_PROGRAMS("Xvfb", "xdotool", "xwd");
    }
};

POINT WindowOrigin(vtest::X11Run& run, Window window) {
    harness::RunResult geometry = run.Tool({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)});
    POINT origin{};
    std::istringstream in(geometry.out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("X=", 0) == 0) origin.x = static_cast<int16_t>(std::stoi(line.substr(2)));
        if (line.rfind("Y=", 0) == 0) origin.y = static_cast<int16_t>(std::stoi(line.substr(2)));
    }
    return origin;
}

bool HasProperty(vtest::X11Run& run, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(run.Connection(), window, XInternAtom(run.Connection(), name, False), 0, 16, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    return type != None;
}

// Runs `velkora` with no switch; the dialog's X window once it is on the
// screen (and a window manager, when one runs, has framed it), or 0.
Window OpenDialog(vtest::X11Run& run, bool managed = false) {
    if (!run.Ready()) return 0;
    run.Start({});
    const Window dialog = run.WaitForWindow(kCaption);
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         dialog && std::chrono::steady_clock::now() < deadline;) {
        XWindowAttributes a;
        if (XGetWindowAttributes(run.Connection(), dialog, &a) && a.map_state == IsViewable &&
            (!managed || HasProperty(run, dialog, "_NET_FRAME_EXTENTS")))
            return dialog;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

// The middle of the caption bar we draw: inside the frame, above the client area.
POINT CaptionPoint(vtest::X11Run& run, Window dialog) {
    XWindowAttributes a;
    XGetWindowAttributes(run.Connection(), dialog, &a);
    const POINT frame = WindowOrigin(run, dialog);
    const RECT in = plat::FrameInsets(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    return POINT{static_cast<int16_t>(frame.x + a.width / 2), static_cast<int16_t>(frame.y + (in.left + in.top) / 2)};
}

void MoveMouse(vtest::X11Run& run, int x, int y) {
    run.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
}

// Presses on the caption and moves the mouse by (dx, dy); true when the
// window follows to the same offset before the button goes up. Whoever moves
// it (the window manager or the program) may start a moment after the press,
// so the mouse keeps moving at the end until the window is there.
bool DragsBy(vtest::X11Run& run, Window dialog, int dx, int dy) {
    const POINT start = WindowOrigin(run, dialog), at = CaptionPoint(run, dialog);
    MoveMouse(run, at.x, at.y);
    run.Tool({"xdotool", "mousedown", "1"});
    for (int step = 1; step <= 4; ++step) MoveMouse(run, at.x + dx * step / 4, at.y + dy * step / 4);
    bool followed = false;
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !followed && std::chrono::steady_clock::now() < deadline;) {
        MoveMouse(run, at.x + dx - 1, at.y + dy);
        MoveMouse(run, at.x + dx, at.y + dy);
        const POINT now = WindowOrigin(run, dialog);
        followed = now.x == start.x + dx && now.y == start.y + dy;
    }
    run.Tool({"xdotool", "mouseup", "1"});
    return followed;
}

std::string Properties(vtest::X11Run& run, Window window) {
    return run.Tool({"xprop", "-id", std::to_string(window)}).out;
}

void Click(vtest::X11Run& run, POINT at) {
    run.Tool({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

TEST_F(X11ConfigTest, ClickingRandomAndOkWritesTheSettings) {
    vtest::X11Run run(1024, 768);
    Window dialog = OpenDialog(run);
    ASSERT_NE(dialog, 0u);
    const POINT frame = WindowOrigin(run, dialog);
    Click(run, vtest::ConfigControlCentre(frame, vtest::kRandomBox));
    Click(run, vtest::ConfigControlCentre(frame, vtest::kOkButton));
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(vtest::Section(run.Files().ControlIniText(), "Screen Saver.Stereogram")["Random"], "1");
}

TEST_F(X11ConfigTest, TheWindowManagersCloseCancelsTheDialog) {
    vtest::X11Run run(1024, 768);
    Window dialog = OpenDialog(run);
    ASSERT_NE(dialog, 0u);
    ::Display* x = run.Connection();
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = dialog;
    close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, dialog, False, NoEventMask, &close);
    XSync(x, False);
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(run.Files().Path("CONTROL.INI"))) << "Cancel wrote the settings";
}

TEST_F(X11ConfigTest, UnderAWindowManagerTheDialogHasOurCaptionOnlyAndAFixedSize) {
    vtest::X11Run run(1024, 768);
    VTEST_NEEDS_PROGRAMS("openbox", "xprop");
    ASSERT_TRUE(run.Ready());
    ASSERT_TRUE(run.StartWindowManager());
    Window dialog = OpenDialog(run, true);
    ASSERT_NE(dialog, 0u);
    const std::string properties = Properties(run, dialog);
    // Functions: move and close only; decorations: none.
    EXPECT_NE(properties.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0x0, 0x0, 0x0"), std::string::npos)
        << properties;
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << properties;
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"velkora\", \"Velkora\""), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_PID(CARDINAL) = "), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_NAME(UTF8_STRING) = \"Velkora  v 1.01   Configuration\""), std::string::npos)
        << properties;
    EXPECT_NE(properties.find("program specified minimum size"), std::string::npos) << properties;
    // What openbox made of it: no frame of its own, nothing to maximise (openbox
    // leaves minimising to every window that has no owner, whatever it asks).
    EXPECT_NE(properties.find("_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0"), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_ALLOWED_ACTIONS(ATOM) = "), std::string::npos) << properties;
    EXPECT_EQ(properties.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << properties;
}

struct DragCase {
    const char* name;
    bool windowManager;
};

class X11CaptionDragTest : public X11ConfigTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(X11CaptionDragTest, DraggingOurCaptionMovesTheDialog) {
    vtest::X11Run run(1024, 768);
    ASSERT_TRUE(run.Ready());
    if (GetParam().windowManager) {
        VTEST_NEEDS_PROGRAMS("openbox");
        ASSERT_TRUE(run.StartWindowManager());
    }
    Window dialog = OpenDialog(run, GetParam().windowManager);
    ASSERT_NE(dialog, 0u);
    EXPECT_TRUE(DragsBy(run, dialog, 120, 70));
    run.Tool({"xdotool", "key", "Escape"});
    harness::RunResult result = run.Finish();
    EXPECT_EQ(result.status, 0) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Managers, X11CaptionDragTest,
                         ::testing::Values(DragCase{"openbox", true}, DragCase{"none", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
