// Modal dialogs among the program's other windows: the window beneath keeps
// its timer and paints, input goes only to the dialog, the owner is disabled
// while the dialog is open and active again after.
#include <gtest/gtest.h>

#include "dialog_run.h"
#include "kernel/live_handles.h"
#include "user/dialog_box.h"
#include "user/window_internal.h"

namespace {

using vtest::gSeen;

struct OwnerLog {
    int timers = 0;
    int input = 0;         // mouse buttons, keys and characters
    bool enabledSeen = true;  // the owner was enabled at every tick while the dialog was open
    HWND systemModal = 0;  // the system-modal window seen at a tick
};
OwnerLog gOwner;
bool gDialogOpen = false;

LRESULT OwnerProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_TIMER:
            ++gOwner.timers;
            if (gDialogOpen) {
                gOwner.enabledSeen = gOwner.enabledSeen && IsWindowEnabled(hwnd);
                gOwner.systemModal = plat::GetSystemModalWindow();
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_KEYDOWN:
        case WM_CHAR:
            ++gOwner.input;
            return 0;
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

HWND MakeOwner() { return vtest::MakeWindow("TimerOwner", OwnerProc, RECT{0, 0, 640, 480}, true); }

BOOL OpenProc(HWND dlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_INITDIALOG) gDialogOpen = true;
    if (uMsg == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) gDialogOpen = false;
    return vtest::RecordingProc(dlg, uMsg, wParam, lParam);
}

// The system-modal password prompt over a window with a running timer.
TEST(ModalDialogTest, WindowBeneathKeepsItsTimerAndGetsNoInput) {
    vtest::Start({"wait 1000", "click 5 5", "key A", "click 600 450", "wait 1000", "type abc", "key Enter"});
    HWND owner = MakeOwner();
    int16_t result = DialogBox(0, "DLG_ENTERPASSWORD", owner, OpenProc);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(gSeen.endText, "aabc");  // the key pressed over the owner went to the dialog's field
    EXPECT_GT(gOwner.timers, 30);  // two seconds of 55 ms ticks
    EXPECT_EQ(gOwner.input, 0);
    EXPECT_FALSE(gOwner.enabledSeen);
    EXPECT_NE(gOwner.systemModal, 0);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(plat::GetSystemModalWindow(), 0);
    DestroyWindow(owner);
}

// A dialog that is not system-modal leaves the system-modal window alone.
TEST(ModalDialogTest, OrdinaryDialogIsNotSystemModal) {
    vtest::Start({"wait 300", "key Escape"});
    HWND owner = MakeOwner();
    EXPECT_EQ(DialogBox(0, "DLG_CHANGEPASSWORD", owner, OpenProc), IDCANCEL);
    EXPECT_EQ(gOwner.systemModal, 0);
    EXPECT_FALSE(gOwner.enabledSeen);
    EXPECT_TRUE(IsWindowEnabled(owner));
    DestroyWindow(owner);
}

// A dialog opened from a dialog gives the focus back to where it was.
BOOL InnerProc(HWND dlg, UINT uMsg, WPARAM wParam, LPARAM) {
    if (uMsg == WM_COMMAND && wParam == IDCANCEL) EndDialog(dlg, IDCANCEL);
    return uMsg == WM_INITDIALOG || uMsg == WM_COMMAND;
}

BOOL NestingProc(HWND dlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_COMMAND && wParam == 206) {
        gSeen.commands.push_back(DialogBox(0, "DLG_ENTERPASSWORD", dlg, InnerProc));
        return TRUE;
    }
    return vtest::RecordingProc(dlg, uMsg, wParam, lParam);
}

TEST(ModalDialogTest, NestedDialogGivesTheFocusBack) {
    vtest::Start({"wait 200", "key Tab", "wait 120", "key alt+b", "wait 200", "key Escape", "wait 200", "key Escape"});
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, NestingProc), IDCANCEL);
    // "Select &Bitmap" opened the prompt, which took the focus; Escape closed
    // it, and the focus went back to "Use Desktop".
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{1, 203, 0, 203}));
    EXPECT_EQ(gSeen.commands, (std::vector<int>{IDCANCEL, IDCANCEL}));  // the prompt's result, then the dialog's
}

// The dialog's windows and its font are gone when DialogBox returns.
TEST(ModalDialogTest, NothingIsLeftBehind) {
    vtest::Start({"wait 200", "key Escape", "wait 200", "key Escape"});
    size_t before = plat::LiveHandleTotal();
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(plat::LiveHandleTotal(), before) << plat::LiveHandleReport();
}

struct FailureCase {
    const char* name;
    std::string text;
};

class BadTemplateTest : public testing::TestWithParam<FailureCase> {};

// A bad template gives -1 and leaves nothing behind.
TEST_P(BadTemplateTest, DialogBoxGivesMinusOne) {
    vtest::Start({});
    size_t before = plat::LiveHandleTotal();
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::DialogBoxFromText(0, GetParam().text, 0, vtest::RecordingProc, 0), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("dialog"), std::string::npos) << message;
    EXPECT_EQ(plat::LiveHandleTotal(), before) << plat::LiveHandleReport();
}

INSTANTIATE_TEST_SUITE_P(
    Templates, BadTemplateTest,
    testing::Values(FailureCase{"Unparsable", "D DIALOG 1, 2\nBEGIN\nEND"},
                    FailureCase{"UnknownClass", vtest::TestDialog("CONTROL \"x\", 5, \"NoSuchClass\", 0, 1, 1, 10, 10")},
                    FailureCase{"UnknownClassAfterOthers",
                                vtest::TestDialog("LTEXT \"a\", 4, 1, 1, 10, 10\n"
                                                  "CONTROL \"x\", 5, \"NoSuchClass\", 0, 1, 1, 10, 10")}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(BadTemplateTest, MissingTemplateGivesMinusOne) {
    vtest::Start({});
    EXPECT_EQ(DialogBox(0, "DLG_NOSUCHDIALOG", 0, vtest::RecordingProc), -1);
}

}  // namespace
