// window_manager_test.cpp — activation, z-order, focus, enabling, what hiding
// uncovers, the cursor and the system metrics.
#include <cstring>

#include "gdi/gdi_internal.h"
#include "kernel/handle_table.h"
#include "user/window_internal.h"
#include "user_fixture.h"

namespace vtest {
namespace {

using Manager = UserTest;

TEST_F(Manager, SetActiveWindowTellsBothWindowsAndTheBackEnd) {
    HWND a = TopLevel();
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    Take();
    // Creating b made it the active window, so b is what SetActiveWindow returns as the previous
    // one.
    EXPECT_EQ(SetActiveWindow(a), b);
    std::vector<Logged> log = Take();
    // Only the first two entries are fixed: the old window hears that it loses activation before
    // the new one hears that it gains it, and each is given the other's handle in the low word of
    // lParam. Further messages may follow.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], (Logged{b, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(a, 0)}));
    EXPECT_EQ(log[1], (Logged{a, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(b, 0)}));
    EXPECT_EQ(Device().activated.back(), a);
    // Activating the window that is already active returns it and sends nothing.
    EXPECT_EQ(SetActiveWindow(a), a);
    EXPECT_TRUE(Take().empty());
    HWND child = Child(a, 1, RECT{0, 0, 5, 5});
    EXPECT_EQ(SetActiveWindow(child), 0);  // only top-level windows are active
}

TEST_F(Manager, ActivationBringsAWindowForwardAndRepaintsWhatWasCovered) {
    HWND a = TopLevel();
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10});
    // Everything is painted first, so an update region on a afterwards can only come from bringing
    // it forward over b.
    DispatchPending();
    EXPECT_EQ(plat::WindowFromScreenPoint(POINT{5, 5}), b);
    SetActiveWindow(a);
    EXPECT_EQ(plat::TopLevelWindows().front(), a);
    EXPECT_EQ(plat::WindowFromScreenPoint(POINT{5, 5}), a);
    EXPECT_TRUE(GetUpdateRect(a, nullptr, FALSE));
}

TEST_F(Manager, OwnedPopupsStayInFrontOfTheirOwner) {
    HWND owner = TopLevel();
    HWND popup = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 10, 10}, owner);
    HWND other = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 20, 20});
    // The window created last was in front. Activating the owner lifts its popup along with it,
    // and the popup stays above the owner even though it was not the one activated.
    SetActiveWindow(owner);
    const std::vector<HWND>& order = plat::TopLevelWindows();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], popup);
    EXPECT_EQ(order[1], owner);
    EXPECT_EQ(order[2], other);
}

TEST_F(Manager, FocusMovesWithKillAndSetFocus) {
    HWND w = TopLevel();
    HWND c1 = Child(w, 1, RECT{0, 0, 5, 5});
    HWND c2 = Child(w, 2, RECT{5, 0, 10, 5});
    Take();
    // The top-level window got the focus when it was created, so it is returned here as the
    // previous holder.
    EXPECT_EQ(SetFocus(c1), w);
    EXPECT_EQ(SetFocus(c2), c1);
    // The loser is told before the winner, and wParam names the other window in each pair.
    EXPECT_EQ(Take(), (std::vector<Logged>{{w, WM_KILLFOCUS, c1, 0},
                                           {c1, WM_SETFOCUS, w, 0},
                                           {c1, WM_KILLFOCUS, c2, 0},
                                           {c2, WM_SETFOCUS, c1, 0}}));
    EXPECT_EQ(GetFocus(), c2);
}

TEST_F(Manager, FocusOnAWindowOfAnInactiveWindowActivatesIt) {
    HWND a = TopLevel();
    HWND child = Child(a, 1, RECT{0, 0, 5, 5});
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{40, 0, 64, 10});
    ASSERT_EQ(GetActiveWindow(), b);
    // The child's top-level window is not active at this point, so a has to be activated first.
    // The focus must still end on the child and not stay on a.
    SetFocus(child);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), child);
}

TEST_F(Manager, DisablingTakesTheFocusAwayAndTellsTheWindow) {
    HWND w = TopLevel();
    HWND c = Child(w, 1, RECT{0, 0, 5, 5});
    SetFocus(c);
    Take();
    // EnableWindow returns whether the window was disabled before the call, which is why the four
    // calls here give FALSE, TRUE, TRUE and FALSE.
    EXPECT_FALSE(EnableWindow(w, FALSE));
    // The focus was on a child of the disabled window and is taken away all the same, before
    // WM_ENABLE is sent. Its wParam is 0 because no other window receives the focus.
    EXPECT_EQ(Take(), (std::vector<Logged>{{c, WM_KILLFOCUS, 0, 0}, {w, WM_ENABLE, FALSE, 0}}));
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_EQ(SetFocus(w), 0);  // a disabled window takes no focus
    EXPECT_TRUE(EnableWindow(w, FALSE));
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(EnableWindow(w, TRUE));
    // WM_ENABLE is the only message, so enabling a window does not give back the focus it lost.
    EXPECT_EQ(Take(), (std::vector<Logged>{{w, WM_ENABLE, TRUE, 0}}));
    EXPECT_FALSE(EnableWindow(w, TRUE));
}

TEST_F(Manager, AnOwnedPopupPutsBackTheScreenItCovered) {
    HWND owner = TopLevel();
    DispatchPending();  // the owner is painted white
    plat::Surface before = plat::SaveScreenRect(RECT{0, 0, 64, 48});
    // GetParent returns the owner of a popup, so the hook paints only the popup black and leaves
    // the owner to its class brush. The result 1 says that the erasing is done.
    hook = [](HWND h, UINT m, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_ERASEBKGND || GetParent(h) == 0) return std::nullopt;
        RECT all{0, 0, 64, 48};
        FillRect(static_cast<HDC>(wParam), &all, GetStockObject(BLACK_BRUSH));
        return 1;
    };
    HWND popup = TopLevel(WS_POPUP | WS_VISIBLE, RECT{10, 10, 30, 30}, owner);
    DispatchPending();
    // Makes sure the popup really changed the screen; otherwise the comparison after its
    // destruction would hold without anything having been put back.
    ASSERT_EQ(plat::Screen().Get(15, 15), 0u);
    DestroyWindow(popup);
    // Every byte of the screen must match the saved copy. Together with the empty update region
    // below, this shows that the pixels were restored and not left for the owner to repaint.
    EXPECT_EQ(std::memcmp(before.Bits(), plat::Screen().Bits(), before.SizeBytes()), 0);
    EXPECT_FALSE(GetUpdateRect(owner, nullptr, FALSE));
}

TEST_F(Manager, AWindowWithoutAnOwnerLeavesTheWindowsBeneathToRepaint) {
    HWND back = TopLevel();
    DispatchPending();
    // No owner is given, so the uncovered area becomes an update region of the window beneath
    // instead of being put back from a saved copy.
    HWND front = TopLevel(WS_POPUP | WS_VISIBLE, RECT{10, 10, 30, 30});
    DispatchPending();
    ShowWindow(front, SW_HIDE);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(back, &rc, FALSE));
    // The window at the back starts at 0, 0, so its client coordinates equal the screen
    // coordinates of the hidden one.
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({10, 10, 30, 30}));
    EXPECT_EQ(GetActiveWindow(), back);
    // The window is only hidden, not destroyed, yet the back end gets its WindowDestroyed call. A
    // device must not take that call to mean that the handle is dead.
    EXPECT_EQ(Device().gone, std::vector<HWND>{front});
}

TEST_F(Manager, HidingAChildRepaintsItsParentThere) {
    HWND p = TopLevel();
    HWND c = Child(p, 1, RECT{5, 5, 15, 15});
    DispatchPending();
    // The child's pixels belong to the parent once it is hidden, so exactly its rectangle, in the
    // parent's coordinates, has to be painted again.
    ShowWindow(c, SW_HIDE);
    RECT rc;
    ASSERT_TRUE(GetUpdateRect(p, &rc, FALSE));
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({5, 5, 15, 15}));
    EXPECT_FALSE(IsWindowVisible(c));
}

TEST_F(Manager, SetCursorNullHidesTheCursorAndShowCursorCounts) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    ASSERT_NE(arrow, 0);
    EXPECT_EQ(plat::HandleTable<int>::KindOf(arrow), plat::HandleKind::Misc);
    EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(5)), 0);
    // SetCursor returns the cursor it replaces, so this also shows that the arrow was the one in
    // use from the start.
    EXPECT_EQ(SetCursor(0), arrow);
    EXPECT_FALSE(Device().cursorVisible);
    EXPECT_EQ(SetCursor(arrow), 0);
    EXPECT_TRUE(Device().cursorVisible);
    // A value that is no cursor handle is refused: the call returns 0 and the arrow stays in place
    // and visible.
    EXPECT_EQ(SetCursor(0x1234), 0);  // no cursor
    EXPECT_TRUE(Device().cursorVisible);
    // The display count starts at 0 and the pointer is hidden while it is negative, so one hide
    // gives -1 and one show brings it back to 0.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(Device().cursorVisible);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(Device().cursorVisible);
    Device().cursor = POINT{3, 4};
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 3);
    EXPECT_EQ(pt.y, 4);
}

// A window that comes up under the mouse hears where the mouse is, as after
// a move (a screen saver hides the pointer then); one that comes up
// elsewhere hears nothing.
TEST_F(Manager, AWindowShownUnderTheMouseGetsAMouseMoveThere) {
    // Placing the cursor directly queues no input, so a WM_MOUSEMOVE in the log can only come from
    // showing a window.
    Device().cursor = POINT{10, 20};
    HWND beside = TopLevel(WS_POPUP | WS_VISIBLE, RECT{30, 0, 60, 10});
    HWND under = TopLevel(WS_POPUP | WS_VISIBLE, RECT{5, 5, 40, 40});
    DispatchPending();
    std::vector<Logged> moves;
    for (const Logged& m : Take()) {
        if (m.message == WM_MOUSEMOVE) moves.push_back(m);
    }
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].hwnd, under);
    EXPECT_NE(moves[0].hwnd, beside);
    // Screen point 10, 20 less the window's origin of 5, 5 gives 5, 15.
    EXPECT_EQ(moves[0].lParam, MAKELPARAM(5, 15));  // client coordinates
}

TEST_F(Manager, SystemMetrics) {
    struct Case {
        // The first two values are the size of the test screen. The last case has an index that is
        // not supported, which gives 0.
        int16_t index, value;
    } cases[] = {{SM_CXSCREEN, 64}, {SM_CYSCREEN, 48}, {SM_CYCAPTION, 20}, {SM_CXBORDER, 1},
                 {SM_CYBORDER, 1},  {SM_CXDLGFRAME, 4}, {SM_CYDLGFRAME, 4}, {99, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
}

}  // namespace
}  // namespace vtest
