// The help viewer from inside: where it opens, which window stays active,
// how far each key scrolls, which requests keep it open, and that it leaves
// nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "headless_start.h"
#include "kernel/live_handles.h"
#include "kernel/resources.h"
#include "user/help_viewer_window.h"
#include "user/window_internal.h"
#include "win16.h"

namespace {

// Opens the viewer through WinHelp and WinExec, then judges it from the list of top-level windows
// and from the viewer's own state. The tests find the window with Viewer() and mostly drive it by
// sending messages straight to it, so they don't depend on the focus or on a message loop. Asker
// windows stand for programs that ask for help, and their handles tell the viewer who holds it
// open.
class HelpViewerWindowTest : public testing::Test {
protected:
    // The "Asker" class has to be registered before Asker() runs, because CreateWindow fails for
    // an unknown class name.
    void SetUp() override {
        vtest::StartHeadless();
        plat::RegisterResources(plat::ProgramResources());
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = "Asker";
        RegisterClass(&wc);
    }

    // The rectangle gives edges while CreateWindow takes a size, so {20, 40, 380, 240} becomes a
    // window of 360 by 200 at (20, 40).
    HWND Asker(RECT r) {
        return CreateWindow("Asker", "Asker", WS_POPUP | WS_CAPTION | WS_VISIBLE, r.left, r.top,
                            static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top), 0, 0, 0,
                            nullptr);
    }

    static std::vector<HWND> Viewers() {
        std::vector<HWND> viewers;
        for (HWND top : plat::TopLevelWindows())
            if (plat::HelpViewerStateOf(top)) viewers.push_back(top);
        return viewers;
    }
    // Gives 0 both for no viewer and for several, so a nonzero result also proves that there is
    // exactly one.
    static HWND Viewer() {
        std::vector<HWND> viewers = Viewers();
        return viewers.size() == 1 ? viewers.front() : 0;
    }
    // The state pointer is not checked, so the handle must belong to a viewer that still exists.
    static int Top(HWND viewer) { return plat::HelpViewerStateOf(viewer)->top; }
    // SendMessage returns only after the window has handled the key, so Top() can be read straight
    // afterwards.
    static void Key(HWND viewer, WPARAM vk) { SendMessage(viewer, WM_KEYDOWN, vk, 1); }

    // The number of lines the end of the page leaves above the top.
    static int LastTop(HWND viewer) {
        Key(viewer, VK_END);
        int last = Top(viewer);
        Key(viewer, VK_HOME);
        return last;
    }
};

// Right and bottom edges lie just outside a rectangle, so the comparisons are strict: spans 20 to
// 380 and 380 to 700 only touch, since 380 < 380 is false.
bool Overlap(const RECT& a, const RECT& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

TEST_F(HelpViewerWindowTest, OpensBesideTheAskerWhichStaysActive) {
    HWND asker = Asker(RECT{20, 40, 380, 240});
    ASSERT_EQ(GetActiveWindow(), asker);
    EXPECT_TRUE(WinHelp(asker, "CONTROL.HLP", HELP_CONTEXT, 9000));
    HWND viewer = Viewer();
    ASSERT_NE(viewer, 0);
    // The viewer is shown without taking the activation, so the user can go on typing in the
    // asker.
    EXPECT_EQ(GetActiveWindow(), asker);
    EXPECT_TRUE(IsWindowVisible(viewer));
    char caption[64];
    GetWindowText(viewer, caption, sizeof caption);
    EXPECT_STREQ(caption, "CONTROL.HLP - Help");
    RECT a, v;
    GetWindowRect(asker, &a);
    GetWindowRect(viewer, &v);
    EXPECT_FALSE(Overlap(a, v));
    EXPECT_GE(v.left, 0);
    EXPECT_LE(v.right, 1024);
    EXPECT_LE(v.bottom, 768);
}

// Where the screen leaves no room beside it, the asker stays in front.
TEST_F(HelpViewerWindowTest, AskerCoveringTheScreenStaysInFront) {
    // On a screen of 1024 by 768 this leaves strips of only 100 pixels at the left, 24 at the
    // right, 100 above and 68 below.
    HWND asker = Asker(RECT{100, 100, 1000, 700});
    ASSERT_TRUE(WinHelp(asker, "CONTROL.HLP", HELP_CONTEXT, 9000));
    // The list runs from front to back, so index 1 is the window directly behind the asker.
    EXPECT_EQ(plat::TopLevelWindows().front(), asker);
    EXPECT_EQ(plat::TopLevelWindows()[1], Viewer());
    // (550, 400) is the middle of the asker; the hit test must agree with the window order.
    EXPECT_EQ(plat::WindowFromScreenPoint(POINT{550, 400}), asker);
}

TEST_F(HelpViewerWindowTest, KeysScrollByLinesAndPages) {
    ASSERT_EQ(WinExec("Write.exe velkora.wri", SW_SHOW), 33);
    HWND viewer = Viewer();
    ASSERT_NE(viewer, 0);
    int last = LastTop(viewer);
    ASSERT_GT(last, 30);  // the document is much longer than the window
    Key(viewer, VK_UP);
    EXPECT_EQ(Top(viewer), 0);
    Key(viewer, VK_DOWN);
    EXPECT_EQ(Top(viewer), 1);
    Key(viewer, VK_NEXT);
    int page = Top(viewer) - 1;
    EXPECT_GT(page, 10);
    Key(viewer, VK_PRIOR);
    EXPECT_EQ(Top(viewer), 1);
    Key(viewer, VK_PRIOR);
    EXPECT_EQ(Top(viewer), 0);
    Key(viewer, VK_END);
    EXPECT_EQ(Top(viewer), last);
    // At the end both steps must leave the top where End put it.
    Key(viewer, VK_DOWN);
    Key(viewer, VK_NEXT);
    EXPECT_EQ(Top(viewer), last);
    Key(viewer, VK_HOME);
    EXPECT_EQ(Top(viewer), 0);
}

TEST_F(HelpViewerWindowTest, ClicksScrollByPagesAndNotOnTheButtonStrip) {
    ASSERT_EQ(WinExec("Write.exe velkora.wri", SW_SHOW), 33);
    HWND viewer = Viewer();
    RECT client;
    GetClientRect(viewer, &client);
    // The page length is measured with a key first, so the click below can be held to the same
    // distance.
    Key(viewer, VK_NEXT);
    int page = Top(viewer);
    Key(viewer, VK_HOME);
    // A click 20 pixels below the middle pages down; the next one, near the upper edge, pages
    // back.
    SendMessage(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, client.bottom / 2 + 20));
    EXPECT_EQ(Top(viewer), page);
    SendMessage(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 20));
    EXPECT_EQ(Top(viewer), 0);
    // This point is in the lower half too and would page down if it counted as text; the top
    // staying at 0 shows that the button strip takes no part in scrolling.
    SendMessage(viewer, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, client.bottom - 3));
    EXPECT_EQ(Top(viewer), 0);
}

TEST_F(HelpViewerWindowTest, ShortTopicDoesNotScroll) {
    ASSERT_TRUE(WinHelp(0, "CONTROL.HLP", HELP_INDEX, 0));
    HWND viewer = Viewer();
    // At its opening size the window may or may not hold the whole topic, so the first check is
    // loose. At 1024 by 768 everything fits and End has nowhere to go.
    EXPECT_GE(LastTop(viewer), 0);
    MoveWindow(viewer, 0, 0, 1024, 768, TRUE);
    EXPECT_EQ(LastTop(viewer), 0);
}

TEST_F(HelpViewerWindowTest, EachDocumentHasOneViewer) {
    HWND asker = Asker(RECT{20, 40, 380, 240});
    ASSERT_TRUE(WinHelp(asker, "CONTROL.HLP", HELP_CONTEXT, 9000));
    // The name differs only in case, so it must reuse the first viewer; with velkora.wri that
    // makes two viewers, not three.
    ASSERT_TRUE(WinHelp(asker, "control.hlp", HELP_INDEX, 0));
    ASSERT_EQ(WinExec("write velkora.wri", SW_SHOW), 33);
    EXPECT_EQ(Viewers().size(), 2u);
    EXPECT_EQ(GetActiveWindow(), asker);
}

TEST_F(HelpViewerWindowTest, QuitClosesOnlyWhatNoOtherAskerHolds) {
    HWND first = Asker(RECT{20, 40, 380, 240});
    HWND second = Asker(RECT{20, 300, 380, 500});
    ASSERT_TRUE(WinHelp(first, "CONTROL.HLP", HELP_CONTEXT, 9000));
    ASSERT_TRUE(WinHelp(second, "CONTROL.HLP", HELP_CONTEXT, 9000));
    // This asker never requested the file, so its quit must not release the hold of the other two.
    EXPECT_TRUE(WinHelp(Asker(RECT{500, 500, 600, 600}), "CONTROL.HLP", HELP_QUIT, 0));
    EXPECT_NE(Viewer(), 0);
    // The holders go from first and second to second alone, and the viewer stays until the last
    // one quits.
    WinHelp(first, "CONTROL.HLP", HELP_QUIT, 0);
    EXPECT_NE(Viewer(), 0);
    // HELP_QUIT works without a file name as well.
    WinHelp(second, nullptr, HELP_QUIT, 0);
    EXPECT_EQ(Viewer(), 0);
}

// An asker that went without HELP_QUIT holds nothing.
TEST_F(HelpViewerWindowTest, GoneAskerHoldsNothing) {
    HWND gone = Asker(RECT{20, 40, 380, 240});
    HWND staying = Asker(RECT{20, 300, 380, 500});
    ASSERT_TRUE(WinHelp(gone, "CONTROL.HLP", HELP_CONTEXT, 9000));
    ASSERT_TRUE(WinHelp(staying, "CONTROL.HLP", HELP_CONTEXT, 9000));
    // Were the destroyed window still counted as a holder, the quit from the remaining asker would
    // leave the viewer open for good.
    DestroyWindow(gone);
    WinHelp(staying, "CONTROL.HLP", HELP_QUIT, 0);
    EXPECT_EQ(Viewer(), 0);
}

TEST_F(HelpViewerWindowTest, ViewerOpenedAsAProgramStaysAfterQuit) {
    HWND asker = Asker(RECT{20, 40, 380, 240});
    ASSERT_EQ(WinExec("Write.exe velkora.wri", SW_SHOW), 33);
    // The viewer now has two reasons to be open: the program start and this asker. The quit takes
    // away only the second.
    ASSERT_TRUE(WinHelp(asker, "velkora.wri", HELP_INDEX, 0));  // the whole document: it has no topics
    WinHelp(asker, "velkora.wri", HELP_QUIT, 0);
    EXPECT_NE(Viewer(), 0);
}

TEST_F(HelpViewerWindowTest, WindowManagerCloseAndEscapeLeaveNoWindows) {
    size_t before = plat::LiveHandleTotal();
    // The message numbers serve as labels for three ways out: the system menu's close, Escape, and
    // Enter on the Cancel button.
    for (UINT how : {WM_CLOSE, WM_KEYDOWN, WM_COMMAND}) {
        ASSERT_EQ(WinExec("Write.exe velkora.wri", SW_SHOW), 33);
        HWND viewer = Viewer();
        ASSERT_NE(viewer, 0);
        if (how == WM_CLOSE) SendMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (how == WM_KEYDOWN) Key(viewer, VK_ESCAPE);
        // The key goes to the button itself, not to the viewer, so the close has to come by way of
        // the button's command.
        if (how == WM_COMMAND) SendMessage(GetDlgItem(viewer, IDCANCEL), WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_FALSE(IsWindow(viewer)) << how;
        // The total is compared after each round, so a handle left behind is pinned to the way of
        // closing that left it.
        EXPECT_EQ(plat::LiveHandleTotal(), before) << how << ": " << plat::LiveHandleReport();
    }
}

TEST_F(HelpViewerWindowTest, UnknownCommandDoesNothing) {
    EXPECT_FALSE(WinHelp(0, "CONTROL.HLP", 0x0100, 0));
    EXPECT_EQ(Viewer(), 0);
}

}  // namespace
