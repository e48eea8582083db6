// The list box: items kept sorted, a click selects, a double-click or Enter
// reports LBN_DBLCLK, the keys move the selection and the box scrolls to show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/screen.h"
#include "dialog_run.h"
#include "image/image_io.h"
#include "user/dialog_box.h"

namespace {

using vtest::gSeen;

// Fills a list box inside a modal dialog and checks it from within, since the control exists only
// while the dialog runs. One test reads the items back and ends the dialog during its
// initialisation; the other plays a script of clicks and keys and looks at the result when Cancel
// arrives. What they find is kept in static and global variables, so that it can be checked after
// the dialog has returned.
const char* const kItems[] = {"item 07", "item 01", "Item 12", "item 03", "item 10", "item 05",
                              "item 02", "item 09", "item 04", "item 11", "item 06", "item 08"};

std::string ListDialog() {
    return vtest::TestDialog(
        "LISTBOX 5, 10, 10, 80, 40, LBS_SORT | WS_TABSTOP\n"
        "DEFPUSHBUTTON \"OK\", IDOK, 110, 10, 40, 14\n"
        "PUSHBUTTON \"Cancel\", IDCANCEL, 110, 30, 40, 14");
}

void Fill(HWND dlg) {
    for (const char* item : kItems) SendDlgItemMessage(dlg, 5, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

std::vector<std::string> Texts(HWND dlg) {
    std::vector<std::string> texts;
    LRESULT count = SendDlgItemMessage(dlg, 5, LB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
        // LB_GETTEXTLEN leaves out the terminating zero that LB_GETTEXT writes; it lands on the
        // string's own terminator, so no extra byte is needed.
        std::string text(static_cast<size_t>(SendDlgItemMessage(dlg, 5, LB_GETTEXTLEN, i, 0)), '\0');
        SendDlgItemMessage(dlg, 5, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        texts.push_back(text);
    }
    return texts;
}

// A plain byte comparison would put "Item 12" first, because 'I' comes before 'i'; sorted without
// regard to case it comes last.
TEST(ListBoxTest, ItemsAreSortedWithoutRegardToCase) {
    // A lambda without captures can reach only static variables of the function around it.
    static std::vector<std::string> texts;
    static LRESULT badIndex[3];
    vtest::gOnInit = [](HWND dlg) {
        Fill(dlg);
        texts = Texts(dlg);
        char buffer[16];
        // Twelve items have the indices 0 to 11, so 12 is the first one out of range.
        badIndex[0] = SendDlgItemMessage(dlg, 5, LB_GETTEXT, 12, reinterpret_cast<LPARAM>(buffer));
        badIndex[1] = SendDlgItemMessage(dlg, 5, LB_SETCURSEL, 12, 0);
        badIndex[2] = SendDlgItemMessage(dlg, 5, LB_GETCURSEL, 0, 0);
        // The dialog ends with 3, a result of neither button, which proves that this code ran.
        EndDialog(dlg, 3);
    };
    vtest::Start({});
    ASSERT_EQ(plat::DialogBoxFromText(0, ListDialog(), 0, vtest::RecordingProc, 0), 3);
    std::vector<std::string> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back((i == 12 ? "Item " : "item ") + std::string(i < 10 ? "0" : "") +
                                                     std::to_string(i));
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(badIndex[0], LB_ERR);
    EXPECT_EQ(badIndex[1], LB_ERR);
    EXPECT_EQ(badIndex[2], LB_ERR);  // nothing selected
}

// The selection when the dialog ended, and whether it showed in the box.
LRESULT gSelected = LB_ERR;
// It is only ever switched on, so a second run in the same process would have to reset it first.
bool gSelectionShown = false;

// Takes its readings before handing the message on, because RecordingProc may end the dialog and
// the list with it.
BOOL ListProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_INITDIALOG) Fill(dlg);
    if (msg == WM_COMMAND && wParam == IDCANCEL) {
        gSelected = SendDlgItemMessage(dlg, 5, LB_GETCURSEL, 0, 0);
        RECT r;
        GetWindowRect(GetDlgItem(dlg, 5), &r);
        plat::RgbImage screen = plat::ScreenToImage();
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const plat::Rgb& p = screen.pixels[y * screen.width + x];
                // One pixel in the selection's dark blue anywhere in the box is enough to show
                // that the selected row was scrolled into view.
                gSelectionShown = gSelectionShown || (p.r == 0 && p.g == 0 && p.b == 128);
            }
        }
    }
    return vtest::RecordingProc(dlg, msg, wParam, lParam);
}

TEST(ListBoxTest, ClickDoubleClickKeysAndEnter) {
    // The wait of 600 keeps the first click from pairing with the next; the two that follow
    // without a wait form the double-click.
    std::vector<std::string> script = {"wait 200", "control 5", "wait 600", "control 5", "control 5", "wait 100"};
    // From any row at most eleven steps reach the last item, so at least one Down is left over and
    // must not run past the end.
    for (int i = 0; i < 12; ++i) script.push_back("key Down");
    script.insert(script.end(), {"key Enter", "wait 200", "screenshot " + vtest::ShotPath("listbox"), "key Escape"});
    vtest::Start(script);
    ASSERT_EQ(plat::DialogBoxFromText(0, ListDialog(), 0, ListProc, 0), IDCANCEL);
    // The click selects a row (one change); the second click of the
    // double-click finds it selected; Down walks to the last item; Enter
    // stands for a double-click. Escape still cancels.
    std::vector<UINT> codes;
    // Commands and codes are parallel lists: the same index describes the same notification.
    for (size_t i = 0; i < gSeen.commands.size(); ++i) {
        if (gSeen.commands[i] == 5) codes.push_back(gSeen.codes[i]);
    }
    ASSERT_GE(codes.size(), 4u);
    EXPECT_EQ(codes[0], UINT(LBN_SELCHANGE));
    EXPECT_EQ(codes[1], UINT(LBN_DBLCLK));
    EXPECT_EQ(codes.back(), UINT(LBN_DBLCLK));
    // The dialog was still open for Escape, so Enter in the list did not press the default OK
    // button.
    EXPECT_EQ(gSeen.commands.back(), IDCANCEL);
    // The last of twelve items, counted from 0.
    EXPECT_EQ(gSelected, 11);
    EXPECT_TRUE(gSelectionShown);
}

}  // namespace
