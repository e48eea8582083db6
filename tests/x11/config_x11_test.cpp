// config_x11_test.cpp — the configuration dialog as an ordinary X window:
// clicked with xdotool where its controls are, closed by the window manager;
// under openbox a dialog of fixed size with our own caption only.
#include <gtest/gtest.h>

#include <X11/Xatom.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "config_run.h"
#include "needs.h"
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

// Runs `velkora` with no switch; the dialog's X window, or 0.
Window OpenDialog(vtest::X11Run& run) {
    if (!run.Ready()) return 0;
    run.Start({});
    return run.WaitForWindow(kCaption);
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
    ASSERT_TRUE(run.Ready());
    ASSERT_TRUE(run.StartWindowManager());
    Window dialog = OpenDialog(run);
    ASSERT_NE(dialog, 0u);
    std::string properties = Properties(run, dialog);
    EXPECT_NE(properties.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x2, 0x0, 0x0, 0x0, 0x0"), std::string::npos)
        << properties;
    EXPECT_NE(properties.find("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos) << properties;
    EXPECT_NE(properties.find("WM_CLASS(STRING) = \"velkora\", \"Velkora\""), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_PID(CARDINAL) = "), std::string::npos) << properties;
    EXPECT_NE(properties.find("_NET_WM_NAME(UTF8_STRING) = \"Velkora  v 1.01   Configuration\""), std::string::npos)
        << properties;
    EXPECT_NE(properties.find("program specified minimum size"), std::string::npos) << properties;
    // What openbox made of it: no frame of its own, and nothing to maximise.
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         properties.find("_NET_FRAME_EXTENTS") == std::string::npos && std::chrono::steady_clock::now() < deadline;)
        properties = Properties(run, dialog);
    EXPECT_NE(properties.find("_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0"), std::string::npos) << properties;
    EXPECT_EQ(properties.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << properties;
}

}  // namespace
