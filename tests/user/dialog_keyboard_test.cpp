// The keyboard interface of dialogs, driven through the headless script as a
// user would: keys that end a dialog, the tab order, arrows in a group,
// mnemonics, Space on buttons.
#include <gtest/gtest.h>

#include "dialog_run.h"
#include "user/dialog_box.h"

namespace {

using vtest::gSeen;

struct EndingCase {
    const char* name;
    std::vector<std::string> keys;
    int16_t result;
};

class EndingKeyTest : public testing::TestWithParam<EndingCase> {};

// The password prompt opens with the focus in its field (the first tab stop).
TEST_P(EndingKeyTest, EndsThePasswordPrompt) {
    std::vector<std::string> script = {"wait 200"};
    script.insert(script.end(), GetParam().keys.begin(), GetParam().keys.end());
    vtest::Start(script);
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), GetParam().result);
    ASSERT_FALSE(gSeen.focusTrail.empty());
    EXPECT_EQ(gSeen.focusTrail.front(), 201);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EndingKeyTest,
    testing::Values(EndingCase{"EnterIsOk", {"key Enter"}, IDOK}, EndingCase{"EscapeIsCancel", {"key Escape"}, IDCANCEL},
                    EndingCase{"AltF4IsCancel", {"key alt+F4"}, IDCANCEL},
                    EndingCase{"EnterOnAFocusedButtonPressesIt", {"key Tab", "key Tab", "key Enter"}, IDCANCEL},
                    EndingCase{"SpacePressesTheFocusedButton", {"key Tab", "key Space"}, IDOK},
                    EndingCase{"AltMnemonicPressesItsButton", {"key alt+c"}, IDCANCEL},
                    EndingCase{"ClickOnCancel", {"control 2"}, IDCANCEL}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// Tab visits the tab stops in template order and wraps; controls without
// WS_TABSTOP ("Use Bitmap", "Set Password...") are passed over.
TEST(DialogKeyboardTest, TabOrderIsTheTemplateOrderOfTheTabStops) {
    std::vector<std::string> script = {"wait 200"};
    for (int i = 0; i < 9; ++i) script.insert(script.end(), {"key Tab", "wait 120"});
    script.push_back("key Escape");
    vtest::Start(script);
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{1, 203, 207, 209, 210, 202, 214, 206, 2, 1}));
}

// Shift+Tab goes the other way round.
TEST(DialogKeyboardTest, ShiftTabGoesBackwards) {
    vtest::Start({"wait 200", "key shift+Tab", "wait 120", "key shift+Tab", "wait 120", "key Escape"});
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{1, 2, 206}));
}

// Arrows move within the group of "Use Desktop", wrapping, past a disabled box.
TEST(DialogKeyboardTest, ArrowsMoveWithinAGroup) {
    vtest::gOnInit = [](HWND dlg) { EnableWindow(GetDlgItem(dlg, 205), FALSE); };
    std::vector<std::string> script = {"wait 200"};
    for (const char* key : {"Tab", "Down", "Down", "Up", "Right", "Left"}) {
        script.insert(script.end(), {std::string("key ") + key, "wait 120"});
    }
    script.push_back("key Escape");
    vtest::Start(script);
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{1, 203, 204, 203, 204, 203, 204}));
}

// A static text's mnemonic takes the focus to the next tab stop after it;
// a disabled one does nothing; a push button's is pressed without taking the focus.
TEST(DialogKeyboardTest, MnemonicsOfStaticTextsAndButtons) {
    std::vector<std::string> script = {"wait 200"};
    for (const char* key : {"alt+r", "alt+n", "alt+d", "alt+h"}) {
        script.insert(script.end(), {std::string("key ") + key, "wait 120"});
    }
    script.push_back("key Escape");
    vtest::Start(script);
    EXPECT_EQ(DialogBox(0, "DLG_CHANGEPASSWORD", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{202, 203, 202}));
    EXPECT_EQ(gSeen.commands, (std::vector<int>{204, IDCANCEL}));
}

// Without Alt, a letter is a mnemonic only while the focus is not in a field.
TEST(DialogKeyboardTest, PlainLetterIsAMnemonicOutsideFields) {
    vtest::Start({"wait 200", "type oc", "key Tab", "wait 120", "key c"});
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.endText, "oc");
}

TEST(DialogKeyboardTest, CloseOnTheSystemMenuIsCancel) {
    vtest::gOnInit = [](HWND dlg) { PostMessage(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); };
    vtest::Start({"wait 200"});
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), IDCANCEL);
}

// Disabled controls are passed over by Tab and ignore clicks and mnemonics.
TEST(DialogKeyboardTest, DisabledButtonIgnoresClicksAndKeys) {
    std::string text = vtest::TestDialog(
        "PUSHBUTTON \"&Go\", 5, 10, 10, 40, 14, WS_DISABLED\n"
        "DEFPUSHBUTTON \"OK\", IDOK, 60, 10, 40, 14\n"
        "PUSHBUTTON \"Cancel\", IDCANCEL, 110, 10, 40, 14");
    vtest::Start({"wait 200", "control 5", "wait 100", "key alt+g", "key Tab", "wait 120", "key Tab", "wait 120",
                  "key Escape"});
    EXPECT_EQ(plat::DialogBoxFromText(0, text, 0, vtest::RecordingProc, 0), IDCANCEL);
    EXPECT_EQ(gSeen.commands, (std::vector<int>{IDCANCEL}));
    EXPECT_EQ(gSeen.focusTrail, (std::vector<int>{IDOK, IDCANCEL, IDOK}));
}

}  // namespace
