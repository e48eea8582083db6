// Message boxes: how they close, how their text is wrapped, where they stand,
// and what they do to their owner meanwhile.
#include <gtest/gtest.h>

#include "dialog_run.h"
#include "user/window_internal.h"

namespace {

// What the owner's timer saw of the box while it was open.
struct BoxSeen {
    RECT frame{};
    RECT text{};  // the static text, on the screen
    bool ownerEnabled = true;
    HWND systemModal = 0;
    int ticks = 0;
};
BoxSeen gBox;

LRESULT OwnerProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg != WM_TIMER) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    HWND box = GetActiveWindow();
    if (box && box != hwnd) {
        ++gBox.ticks;
        GetWindowRect(box, &gBox.frame);
        GetWindowRect(GetDlgItem(box, -1), &gBox.text);
        gBox.ownerEnabled = IsWindowEnabled(hwnd);
        gBox.systemModal = plat::GetSystemModalWindow();
    }
    return 0;
}

HWND MakeOwner(int width, int height) {
    return vtest::MakeWindow("BoxOwner", OwnerProc, RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)},
                             true);
}

struct ClosingCase {
    const char* name;
    UINT style;
    const char* action;
    int16_t result;
};

class MessageBoxClosingTest : public testing::TestWithParam<ClosingCase> {};

TEST_P(MessageBoxClosingTest, ClosesWithItsResult) {
    vtest::Start({"wait 300", GetParam().action});
    HWND owner = MakeOwner(640, 480);
    EXPECT_EQ(MessageBox(owner, "Closing.", "Box", GetParam().style), GetParam().result);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), owner);
    DestroyWindow(owner);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MessageBoxClosingTest,
    testing::Values(ClosingCase{"EnterIsOk", MB_OK, "key Enter", IDOK},
                    ClosingCase{"EscapeWithOnlyOkIsOk", MB_OK, "key Escape", IDOK},
                    ClosingCase{"ClickOnOk", MB_OK | MB_ICONEXCLAMATION, "control 1", IDOK},
                    ClosingCase{"EnterWithCancelIsOk", MB_OKCANCEL, "key Enter", IDOK},
                    ClosingCase{"EscapeWithCancelIsCancel", MB_OKCANCEL, "key Escape", IDCANCEL},
                    ClosingCase{"ClickOnCancel", MB_OKCANCEL, "control 2", IDCANCEL},
                    ClosingCase{"SpaceOnOk", MB_OKCANCEL, "key Space", IDOK}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// A long text wraps into lines within about two thirds of the screen; the
// box is centred and its owner disabled while it is open.
TEST(MessageBoxTest, LongTextWrapsAndTheBoxIsCentred) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "The quick brown fox jumps over the lazy dog. ";
    vtest::Start({"wait 300", "screenshot " + vtest::ShotPath("messagebox-long"), "key Enter"}, 800, 600);
    HWND owner = MakeOwner(800, 600);
    EXPECT_EQ(MessageBox(owner, text.c_str(), "Problem!", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_GT(gBox.ticks, 0);
    int width = gBox.text.right - gBox.text.left, height = gBox.text.bottom - gBox.text.top;
    EXPECT_LE(width, 800 * 2 / 3);
    EXPECT_GT(width, 800 / 3);
    EXPECT_GE(height, 3 * 12);  // several lines
    EXPECT_LE(std::abs((gBox.frame.left + gBox.frame.right) - 800), 1);
    EXPECT_LE(std::abs((gBox.frame.top + gBox.frame.bottom) - 600), 1);
    EXPECT_FALSE(gBox.ownerEnabled);
    EXPECT_EQ(gBox.systemModal, 0);
    DestroyWindow(owner);
}

// A short text stays on one line, and the box is no wider than it needs.
TEST(MessageBoxTest, ShortTextGivesASmallBox) {
    vtest::Start({"wait 300", "screenshot " + vtest::ShotPath("messagebox-short"), "key Enter"}, 800, 600);
    HWND owner = MakeOwner(800, 600);
    EXPECT_EQ(MessageBox(owner, "You have entered an incorrect password.", "Invalid password",
                         MB_OK | MB_ICONEXCLAMATION),
              IDOK);
    ASSERT_GT(gBox.ticks, 0);
    EXPECT_LT(gBox.frame.right - gBox.frame.left, 800 * 2 / 3);
    EXPECT_LT(gBox.text.bottom - gBox.text.top, 2 * 12);
    DestroyWindow(owner);
}

TEST(MessageBoxTest, SystemModalTakesAllInput) {
    vtest::Start({"wait 300", "key Enter"});
    HWND owner = MakeOwner(640, 480);
    EXPECT_EQ(MessageBox(owner, "failed", "", MB_OK | MB_SYSTEMMODAL), IDOK);
    ASSERT_GT(gBox.ticks, 0);
    EXPECT_NE(gBox.systemModal, 0);
    EXPECT_EQ(plat::GetSystemModalWindow(), 0);
    DestroyWindow(owner);
}

// A box without an owner, over nothing of the program's.
TEST(MessageBoxTest, WithoutAnOwner) {
    vtest::Start({"wait 300", "key Escape"});
    EXPECT_EQ(MessageBox(0, "Alone.", "Box", MB_OKCANCEL), IDCANCEL);
}

}  // namespace
