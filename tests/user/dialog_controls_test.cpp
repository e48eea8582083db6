// The controls as the user works them: check boxes clicked and pressed with
// Space, edit fields typed into, within their limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "device/screen.h"
#include "dialog_run.h"
#include "image/image_io.h"
#include "user/dialog_box.h"

namespace {

using vtest::gSeen;

struct BoxCase {
    const char* name;
    const char* style;
    std::vector<UINT> states;  // after each of three clicks, when the parent hears of it
};

class CheckBoxTest : public testing::TestWithParam<BoxCase> {};

// An automatic box changes before its parent gets BN_CLICKED; the others
// leave their state to the program.
TEST_P(CheckBoxTest, ClicksGiveTheStatesInTurn) {
    std::string text = vtest::TestDialog(std::string("CONTROL \"Box\", 5, \"BUTTON\", ") + GetParam().style +
                                         " | WS_TABSTOP, 10, 10, 80, 12\nPUSHBUTTON \"Cancel\", IDCANCEL, 10, 40, 40, 14");
    vtest::Start({"wait 200", "control 5", "control 5", "control 5", "key Escape"});
    EXPECT_EQ(plat::DialogBoxFromText(0, text, 0, vtest::RecordingProc, 0), IDCANCEL);
    EXPECT_EQ(gSeen.commands, (std::vector<int>{5, 5, 5, IDCANCEL}));
    std::vector<UINT> states(gSeen.checks.begin(), gSeen.checks.begin() + 3);
    EXPECT_EQ(states, GetParam().states);
    EXPECT_EQ(std::vector<UINT>(gSeen.codes.begin(), gSeen.codes.end() - 1), (std::vector<UINT>{BN_CLICKED, BN_CLICKED, BN_CLICKED}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CheckBoxTest,
                         testing::Values(BoxCase{"AutoCheckBoxToggles", "BS_AUTOCHECKBOX", {1, 0, 1}},
                                         BoxCase{"AutoThreeStateCycles", "BS_AUTO3STATE", {1, 2, 0}},
                                         BoxCase{"CheckBoxIsLeftToTheProgram", "BS_CHECKBOX", {0, 0, 0}},
                                         BoxCase{"ThreeStateIsLeftToTheProgram", "BS_3STATE", {0, 0, 0}}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A press counts only when the button is released over it: dragged off, nothing happens.
TEST(PushButtonTest, PressDraggedOffCountsForNothing) {
    vtest::gOnInit = [](HWND dlg) {
        HWND ok = GetDlgItem(dlg, IDOK);
        PostMessage(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessage(ok, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 5));
        PostMessage(ok, WM_LBUTTONUP, 0, MAKELPARAM(-20, 5));
        PostMessage(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessage(ok, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-20, 5));
        PostMessage(ok, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(6, 6));
        PostMessage(ok, WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
    };
    vtest::Start({"wait 200", "key Escape"});
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), IDOK);
    EXPECT_EQ(gSeen.commands, (std::vector<int>{IDOK}));  // only the press that came back
}

// "Use Desktop" of the configuration dialog, pressed with Space once it has the focus.
TEST(CheckBoxTest, SpaceOnAFocusedBoxClicksIt) {
    vtest::Start({"wait 200", "key Tab", "key Space", "key Space", "key Escape"});
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), IDCANCEL);
    EXPECT_EQ(gSeen.commands, (std::vector<int>{203, 203, IDCANCEL}));
    EXPECT_EQ(gSeen.checks[0], 1u);
    EXPECT_EQ(gSeen.checks[1], 2u);
}

// A two-state box shows a third state asked of it as checked; a push button keeps none.
TEST(CheckBoxTest, SetCheckKeepsToWhatTheKindCanShow) {
    struct Expected {
        int16_t id;
        UINT asked, kept;
    };
    static const Expected expected[] = {{207, 2, 1}, {207, 3, 1}, {203, 2, 2}, {203, 7, 2}, {206, 1, 0}, {207, 0, 0}};
    static std::vector<UINT> kept;
    vtest::gOnInit = [](HWND dlg) {
        for (const Expected& e : expected) {
            CheckDlgButton(dlg, e.id, e.asked);
            kept.push_back(IsDlgButtonChecked(dlg, e.id));
        }
        EndDialog(dlg, 3);
    };
    vtest::Start({});
    EXPECT_EQ(DialogBox(0, "DLG_SCRNSAVECONFIGURE", 0, vtest::RecordingProc), 3);
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(kept[i], expected[i].kept) << i;
}

// The password field limited to 20 takes no 21st character.
TEST(EditTest, LimitedFieldTakesNoMore) {
    vtest::gOnInit = [](HWND dlg) { SendDlgItemMessage(dlg, 201, EM_LIMITTEXT, 20, 0); };
    vtest::Start({"wait 200", "type abcdefghijklmnopqrstuvwxy", "key Enter"});
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), IDOK);
    EXPECT_EQ(gSeen.endText, "abcdefghijklmnopqrst");
    EXPECT_EQ(gSeen.editChanges, 20);
}

// GetDlgItemText writes at most the bound, terminator included, whatever
// the field holds (WM_SETTEXT is not held to the limit).
TEST(EditTest, GetDlgItemTextKeepsToItsBound) {
    struct Read {
        int16_t bound;
        int16_t returned;
        std::string text;
        size_t untouchedFrom;
    };
    static std::vector<Read> reads;
    vtest::gOnInit = [](HWND dlg) {
        SendDlgItemMessage(dlg, 201, EM_LIMITTEXT, 20, 0);
        SetDlgItemText(dlg, 201, "0123456789012345678901234567890");
        for (int16_t bound : {21, 1, 0}) {
            char buffer[40];
            std::memset(buffer, 0x5A, sizeof buffer);
            int16_t n = GetDlgItemText(dlg, 201, buffer, bound);
            size_t untouched = sizeof buffer;
            while (untouched > 0 && buffer[untouched - 1] == 0x5A) --untouched;
            reads.push_back(Read{bound, n, std::string(buffer, strnlen(buffer, untouched)), untouched});
        }
        EndDialog(dlg, 3);
    };
    vtest::Start({});
    EXPECT_EQ(DialogBox(0, "DLG_ENTERPASSWORD", 0, vtest::RecordingProc), 3);
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[0].returned, 20);
    EXPECT_EQ(reads[0].text, "01234567890123456789");
    EXPECT_EQ(reads[0].untouchedFrom, 21u);  // 20 characters and the terminator
    EXPECT_EQ(reads[1].returned, 0);
    EXPECT_EQ(reads[1].untouchedFrom, 1u);   // the terminator only
    EXPECT_EQ(reads[2].returned, 0);
    EXPECT_EQ(reads[2].untouchedFrom, 0u);   // nothing at all
}

// Backspace, Delete, Home, End, Left and Right edit at the caret.
TEST(EditTest, EditingKeys) {
    std::string text = vtest::TestDialog("EDITTEXT 5, 10, 10, 100, 14, ES_AUTOHSCROLL\nDEFPUSHBUTTON \"OK\", IDOK, 10, 40, 40, 14");
    vtest::Start({"wait 200", "type abcd", "key Home", "key Delete", "key End", "key Backspace", "key Left", "type X",
                  "key Right", "key Right", "type Y", "key Enter"});
    EXPECT_EQ(plat::DialogBoxFromText(0, text, 0, vtest::RecordingProc, 0), IDOK);
    EXPECT_EQ(gSeen.endText, "bXcY");
}

// A field too narrow for its text scrolls with ES_AUTOHSCROLL; without it, it
// takes only characters that still fit (a narrow one may after a wide one was refused).
TEST(EditTest, NarrowFieldScrollsOrRefuses) {
    std::string text = vtest::TestDialog("EDITTEXT 5, 10, 10, 30, 14\nEDITTEXT 6, 10, 30, 30, 14, ES_AUTOHSCROLL\n"
                                         "DEFPUSHBUTTON \"OK\", IDOK, 10, 60, 40, 14");
    static std::string fixedText, scrollingText;
    vtest::Start({"wait 200", "type abcdefghijklmnopqrstuvwxyz", "key Tab", "type abcdefghijklmnopqrstuvwxyz",
                  "key Enter"});
    struct Capture {
        static BOOL Proc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
            if (msg == WM_COMMAND && wParam == IDOK) {
                char buffer[64];
                GetDlgItemText(dlg, 5, buffer, sizeof buffer);
                fixedText = buffer;
                GetDlgItemText(dlg, 6, buffer, sizeof buffer);
                scrollingText = buffer;
            }
            return vtest::RecordingProc(dlg, msg, wParam, lParam);
        }
    };
    EXPECT_EQ(plat::DialogBoxFromText(0, text, 0, Capture::Proc, 0), IDOK);
    EXPECT_GT(fixedText.size(), 2u);
    EXPECT_LT(fixedText.size(), 26u);
    EXPECT_EQ(fixedText.substr(0, 3), "abc");
    EXPECT_TRUE(std::is_sorted(fixedText.begin(), fixedText.end())) << fixedText;
    EXPECT_EQ(scrollingText, "abcdefghijklmnopqrstuvwxyz");
}

// What a field shows inside its border, as pixels, when the user has typed
// text and pressed Enter.
std::vector<plat::Rgb> gShown[2];
int gRun = 0;

BOOL CaptureFieldProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COMMAND && wParam == IDOK) {
        RECT r;
        GetWindowRect(GetDlgItem(dlg, 201), &r);
        InflateRect(&r, -1, -1);
        plat::RgbImage screen = plat::ScreenToImage();
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) gShown[gRun].push_back(screen.pixels[y * screen.width + x]);
        }
    }
    return vtest::RecordingProc(dlg, msg, wParam, lParam);
}

int DarkPixels(const std::vector<plat::Rgb>& pixels) {
    int n = 0;
    for (const plat::Rgb& p : pixels) n += p.r < 64 && p.g < 64 && p.b < 64;
    return n;
}

class FieldLookTest : public testing::TestWithParam<bool> {};

// A password field shows a placeholder per character and nothing of the
// text: two texts of the same length look the same, while in a plain field
// they do not.
TEST_P(FieldLookTest, PasswordFieldShowsOnlyPlaceholders) {
    bool password = GetParam();
    std::string text = vtest::TestDialog(std::string("EDITTEXT 201, 10, 10, 100, 14") + (password ? ", ES_PASSWORD" : "") +
                                         "\nDEFPUSHBUTTON \"OK\", IDOK, 10, 40, 40, 14");
    vtest::Start({"wait 200", "type abc", "wait 100", "key Enter", "wait 200", "type xyz", "wait 100", "key Enter"});
    for (gRun = 0; gRun < 2; ++gRun) ASSERT_EQ(plat::DialogBoxFromText(0, text, 0, CaptureFieldProc, 0), IDOK);
    ASSERT_FALSE(gShown[0].empty());
    EXPECT_GT(DarkPixels(gShown[0]), 30);  // three characters and the caret
    EXPECT_EQ(gShown[0] == gShown[1], password);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldLookTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Password" : "Plain"; });

}  // namespace
