// window_test.cpp — classes, CreateWindow, DestroyWindow, window data, and
// stale handles.
#include <cstring>

#include "kernel/live_handles.h"
#include "user/window_internal.h"
#include "user_fixture.h"

namespace vtest {
namespace {

using Window = UserTest;

// WM_CREATE carries a pointer to the create struct in its lParam, which a test can't spell out as
// an expected entry, so it is dropped before whole logs are compared. The log comes in by value,
// so the caller's own copy stays as it was.
std::vector<Logged> WithoutCreate(std::vector<Logged> log) {
    std::erase_if(log, [](const Logged& l) { return l.message == WM_CREATE; });
    return log;
}

TEST_F(Window, AVisiblePopupComesUpShownActiveAndFocusedBeforeCreateWindowReturns) {
    HWND a = TopLevel();
    ASSERT_TRUE(a);
    // Taking the numbers also empties the log, so the check on the second window below sees only
    // what its own creation caused.
    EXPECT_EQ(TakeNumbers(), (std::vector<UINT>{WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS}));
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    ASSERT_EQ(Device().shown.size(), 1u);
    EXPECT_TRUE(Device().shown[0].fullScreenPopup);
    EXPECT_EQ(Device().activated, std::vector<HWND>{a});

    // At 20 by 20 this popup doesn't fill the screen, so the device must be told that it is no
    // full-screen popup, unlike the first.
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{10, 10, 30, 30});
    // The old window hears of its loss before the new one hears of its gain, first for activation
    // and then for focus. Each message names the window on the other side of the change: a is told
    // of b, and b of a.
    EXPECT_EQ(WithoutCreate(Take()), (std::vector<Logged>{{b, WM_SHOWWINDOW, TRUE, 0},
                                                          {a, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(b, 0)},
                                                          {b, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(a, 0)},
                                                          {a, WM_KILLFOCUS, b, 0},
                                                          {b, WM_SETFOCUS, a, 0}}));
    EXPECT_FALSE(Device().shown.back().fullScreenPopup);
}

TEST_F(Window, WmCreateGetsTheCreateStruct) {
    CREATESTRUCT seen{};
    hook = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        // The struct is copied while the message is being handled, and the fields are compared
        // after CreateWindow has returned. Returning nullopt lets the message go on to its usual
        // handling.
        if (m == WM_CREATE) seen = *reinterpret_cast<const CREATESTRUCT*>(l);
        return std::nullopt;
    };
    int data = 0;
    // Only the address of data matters: it has to arrive unchanged as lpCreateParams.
    HWND w = CreateWindow(kRecorderClass, "title", WS_POPUP, 3, 4, 20, 10, 0, 0, 0, &data);
    ASSERT_TRUE(w);
    EXPECT_EQ(seen.lpCreateParams, &data);
    EXPECT_EQ(seen.x, 3);
    EXPECT_EQ(seen.y, 4);
    EXPECT_EQ(seen.cx, 20);
    EXPECT_EQ(seen.cy, 10);
    EXPECT_STREQ(seen.lpszName, "title");
    EXPECT_EQ(seen.style, static_cast<LONG>(WS_POPUP));
}

TEST_F(Window, MinusOneFromWmCreateDestroysTheWindow) {
    hook = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // -1 refuses the creation. CreateWindow then returns 0, and the window still gets its two
        // destroy messages but none for showing, activation or focus, although its style asked for
        // visibility.
        if (m == WM_CREATE) return -1;
        return std::nullopt;
    };
    EXPECT_EQ(TopLevel(), 0);
    EXPECT_EQ(TakeNumbers(), (std::vector<UINT>{WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    // The report is searched as text; a count of 0 means the refused window left no handle behind.
    EXPECT_NE(plat::LiveHandleReport().find("windows=0"), std::string::npos);
    EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(Window, AHiddenWindowShowsAndActivatesOnShowWindow) {
    HWND w = TopLevel(WS_POPUP);
    EXPECT_EQ(TakeNumbers(), std::vector<UINT>{WM_CREATE});
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), 0);
    // ShowWindow returns whether the window was visible before the call, not whether it worked:
    // FALSE here, and TRUE for the SW_HIDE below.
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_EQ(TakeNumbers(), (std::vector<UINT>{WM_SHOWWINDOW, WM_ACTIVATE, WM_SETFOCUS}));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE) & WS_VISIBLE, static_cast<LONG>(WS_VISIBLE));
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(Window, ClassesAreFoundWithoutRegardToCase) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "RECORDER";
    // The name differs only in case from a class that is already registered, so this counts as a
    // duplicate.
    EXPECT_FALSE(RegisterClass(&wc));
    wc.lpszClassName = "Plain";
    EXPECT_TRUE(RegisterClass(&wc));
    // A fresh name goes with the null procedure, so the refusal can't come from a duplicate name.
    wc.lpfnWndProc = nullptr;
    wc.lpszClassName = "NoProc";
    EXPECT_FALSE(RegisterClass(&wc));

    HWND w = CreateWindow("pLAIN", "", WS_POPUP, 0, 0, 5, 5, 0, 0, 0, nullptr);
    EXPECT_TRUE(w);
    EXPECT_EQ(CreateWindow("Unknown", "", WS_POPUP, 0, 0, 5, 5, 0, 0, 0, nullptr), 0);
    EXPECT_FALSE(UnregisterClass("plain", 0));  // a window of it is still there
    // The class can only be unregistered once its last window is gone, so the same call that
    // failed above succeeds after this.
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("plain", 0));
    EXPECT_EQ(CreateWindow("Plain", "", WS_POPUP, 0, 0, 5, 5, 0, 0, 0, nullptr), 0);
}

TEST_F(Window, DestroyGoesToTheWindowThenItsChildrenWhileAllHandlesWork) {
    // The tree is p with children c1 and c2, and g below c1. The extra level is what tells a
    // depth-first walk from one that goes level by level.
    HWND p = TopLevel();
    HWND c1 = Child(p, 1, RECT{0, 0, 10, 10});
    HWND g = Child(c1, 3, RECT{0, 0, 5, 5});
    HWND c2 = Child(p, 2, RECT{20, 0, 30, 10});
    bool childrenLiveAtParentsDestroy = false;
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The handles are tested inside p's own WM_DESTROY, because after DestroyWindow returns
        // they are all stale and would prove nothing about the order.
        if (h == p && m == WM_DESTROY) childrenLiveAtParentsDestroy = IsWindow(c1) && IsWindow(g) && IsWindow(c2);
        return std::nullopt;
    };
    Take();
    EXPECT_TRUE(DestroyWindow(p));
    std::vector<Logged> log = Take();
    // p is active when it is destroyed, so deactivation and focus messages are in the log as well;
    // they are dropped to leave the destroy order alone.
    std::erase_if(log, [](const Logged& l) { return l.message != WM_DESTROY && l.message != WM_NCDESTROY; });
    // WM_DESTROY goes down the tree, parent before child: p, c1, g, c2. WM_NCDESTROY comes back
    // up, child before parent: g, c1, c2, p. No window is finally gone before its descendants are.
    EXPECT_EQ(log, (std::vector<Logged>{{p, WM_DESTROY, 0, 0},
                                        {c1, WM_DESTROY, 0, 0},
                                        {g, WM_DESTROY, 0, 0},
                                        {c2, WM_DESTROY, 0, 0},
                                        {g, WM_NCDESTROY, 0, 0},
                                        {c1, WM_NCDESTROY, 0, 0},
                                        {c2, WM_NCDESTROY, 0, 0},
                                        {p, WM_NCDESTROY, 0, 0}}));
    EXPECT_TRUE(childrenLiveAtParentsDestroy);
    for (HWND h : {p, c1, g, c2}) EXPECT_FALSE(IsWindow(h));
    EXPECT_NE(plat::LiveHandleReport().find("windows=0"), std::string::npos);
    // The device hears only of the top-level window; the children vanish with it unreported.
    EXPECT_EQ(Device().gone, std::vector<HWND>{p});
}

TEST_F(Window, TheActiveWindowDeactivatesBeforeItsDestroy) {
    HWND w = TopLevel();
    Take();
    DestroyWindow(w);
    // No other window can take over, so the lParam of WM_ACTIVATE and the wParam of WM_KILLFOCUS
    // are 0 instead of naming a successor.
    EXPECT_EQ(Take(), (std::vector<Logged>{{w, WM_ACTIVATE, WA_INACTIVE, 0},
                                           {w, WM_KILLFOCUS, 0, 0},
                                           {w, WM_DESTROY, 0, 0},
                                           {w, WM_NCDESTROY, 0, 0}}));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(Window, ActivationMovesToTheOwnerRatherThanTheWindowInFront) {
    HWND owner = TopLevel();
    // This window is newer than the owner and visible, which makes it the rival candidate for
    // activation when the popup goes.
    HWND other = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 20, 20});
    HWND popup = TopLevel(WS_POPUP | WS_VISIBLE, RECT{30, 30, 50, 40}, owner);
    ASSERT_EQ(GetActiveWindow(), popup);
    Take();
    DestroyWindow(popup);
    std::vector<Logged> log = Take(owner);
    ASSERT_FALSE(log.empty());
    // The owner's first message is its activation, naming the popup it takes over from.
    EXPECT_EQ(log[0], (Logged{owner, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(popup, 0)}));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), owner);
    EXPECT_TRUE(Take(other).empty());
}

TEST_F(Window, OwnedPopupsGoBeforeTheirOwner) {
    HWND owner = TopLevel();
    HWND popup = TopLevel(WS_POPUP | WS_VISIBLE, RECT{30, 30, 50, 40}, owner);
    Take();
    DestroyWindow(owner);
    std::vector<Logged> log = Take();
    std::erase_if(log, [](const Logged& l) { return l.message != WM_DESTROY; });
    // An owned popup isn't a child. Children get WM_DESTROY after their parent, but an owned popup
    // gets it before its owner.
    EXPECT_EQ(log, (std::vector<Logged>{{popup, WM_DESTROY, 0, 0}, {owner, WM_DESTROY, 0, 0}}));
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(Window, WhatWaitsForADestroyedWindowGoesWithIt) {
    HWND w = TopLevel();
    HWND keep = TopLevel(WS_POPUP, RECT{0, 0, 5, 5});
    // The doomed window's message is posted first, so if it outlived the window it would be the
    // first one PeekMessage returns.
    PostMessage(w, WM_USER, 0, 0);
    PostMessage(keep, WM_USER + 1, 0, 0);
    SetTimer(w, 1, 1, nullptr);
    DestroyWindow(w);
    EXPECT_NE(plat::LiveHandleReport().find("timers=0"), std::string::npos);
    // The clock jumps far past the timer's interval of 1, so a timer that was still alive would be
    // due at the peeks below.
    Device().now += 1000;
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(Window, ADestroyedHandleIsRefusedByEveryCall) {
    HWND w = TopLevel();
    // This window stays alive to supply a valid device context for the last checks.
    HWND parent = TopLevel(WS_POPUP, RECT{0, 0, 5, 5});
    DestroyWindow(w);
    // The buffers start with recognisable contents, so the checks can tell whether a call cleared
    // them, as with text, or left them alone, as with pt.
    char text[4] = "abc";
    RECT rc{1, 2, 3, 4};
    POINT pt{7, 8};
    PAINTSTRUCT ps;
    MSG msg;
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(DestroyWindow(w));
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_FALSE(EnableWindow(w, FALSE));
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_FALSE(MoveWindow(w, 0, 0, 1, 1, TRUE));
    EXPECT_EQ(GetParent(w), 0);
    EXPECT_EQ(SetActiveWindow(w), 0);
    EXPECT_EQ(SetFocus(w), 0);
    EXPECT_EQ(SetCapture(w), 0);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE), 0);
    EXPECT_EQ(SetWindowLong(w, GWW_ID, 5), 0);
    EXPECT_EQ(GetDlgCtrlID(w), 0);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(w, WM_USER, 0, 0));
    EXPECT_EQ(SetTimer(w, 1, 1, nullptr), 0);
    EXPECT_FALSE(KillTimer(w, 1));
    EXPECT_EQ(GetDC(w), 0);
    EXPECT_EQ(BeginPaint(w, &ps), 0);
    EXPECT_FALSE(GetUpdateRect(w, &rc, FALSE));
    // GetMessage reports a bad handle as -1, since 0 already means WM_QUIT.
    EXPECT_EQ(GetMessage(&msg, w, 0, 0), -1);
    EXPECT_FALSE(PeekMessage(&msg, w, 0, 0, PM_REMOVE));
    EXPECT_EQ(GetWindowText(w, text, 4), 0);
    EXPECT_STREQ(text, "");
    GetClientRect(w, &rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    ClientToScreen(w, &pt);
    EXPECT_EQ(pt.x, 7);
    // Nothing is checked on these three calls; they only have to return.
    InvalidateRect(w, nullptr, TRUE);
    ValidateRect(w, nullptr);
    UpdateWindow(w);
    // A child needs a live parent: a stale handle and 0 are both refused.
    EXPECT_EQ(CreateWindow(kRecorderClass, "", WS_CHILD, 0, 0, 1, 1, w, 0, 0, nullptr), 0);
    EXPECT_EQ(CreateWindow(kRecorderClass, "", WS_CHILD, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
    // A handle of another kind is no window either.
    HDC hdc = GetDC(parent);
    EXPECT_FALSE(IsWindow(hdc));
    // Naming the wrong window fails without giving up the context, so the release with the right
    // one still returns 1.
    EXPECT_EQ(ReleaseDC(w, hdc), 0);
    EXPECT_EQ(ReleaseDC(parent, hdc), 1);
}

TEST_F(Window, TextGoesThroughWmSetTextAndWmGetTextWithinTheBound) {
    HWND w = TopLevel();
    SetWindowText(w, "Hello");
    char buf[8];
    // The fill shows where writing stops. With a bound of 3 the call stores two characters and the
    // terminator, returns 2, and leaves buf[3] as 'x'.
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(GetWindowText(w, buf, 3), 2);
    EXPECT_STREQ(buf, "He");
    EXPECT_EQ(buf[3], 'x');
    EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 5);
    EXPECT_EQ(GetWindowText(w, buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "Hello");
    std::vector<UINT> numbers = TakeNumbers(w);
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), WM_SETTEXT), numbers.end());
}

// Answers WM_USER with 42 while the test's hook answers 7, so the reply alone tells which
// procedure ran.
LRESULT OtherProc(HWND hwnd, UINT m, WPARAM wParam, LPARAM lParam) {
    return m == WM_USER ? 42 : DefWindowProc(hwnd, m, wParam, lParam);
}

TEST_F(Window, AProcedureTokenSubclassesAndCallWindowProcReachesTheOriginal) {
    WNDCLASS wc{};
    wc.lpfnWndProc = OtherProc;
    wc.lpszClassName = "Other";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND other = CreateWindow("Other", "", WS_POPUP, 0, 0, 5, 5, 0, 0, 0, nullptr);
    HWND w = TopLevel();
    hook = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER) return 7;
        return std::nullopt;
    };
    // The value read from the other window is a LONG that stands for its procedure. The old one
    // returned here has to be kept, as it is the way back to the recorder's procedure.
    LONG original = SetWindowLong(w, GWL_WNDPROC, GetWindowLong(other, GWL_WNDPROC));
    ASSERT_NE(original, 0);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
    EXPECT_EQ(CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(original)), w, WM_USER, 0, 0), 7);
    EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, 0x2345), 0);  // no procedure behind it
    // The refused value must leave the earlier subclass in place, so the answer is still 42.
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
    EXPECT_EQ(CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<intptr_t>(0x2345)), w, WM_USER, 0, 0), 0);
    SetWindowLong(w, GWL_WNDPROC, original);
    EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 7);
}

TEST_F(Window, WindowLongsIdsAndParents) {
    HWND owner = TopLevel();
    HWND popup = TopLevel(WS_POPUP, RECT{0, 0, 5, 5}, owner);
    HWND child = Child(owner, 12, RECT{0, 0, 5, 5});
    // GetParent gives the owner for a popup and the parent for a child.
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetParent(child), owner);
    EXPECT_EQ(GetParent(owner), 0);
    EXPECT_EQ(GetDlgCtrlID(child), 12);
    EXPECT_EQ(GetDlgCtrlID(owner), 0);
    EXPECT_EQ(SetWindowLong(child, GWW_ID, 13), 12);
    EXPECT_EQ(GetDlgCtrlID(child), 13);
    // SetWindowLong returns the previous value, and an extra window long starts out as 0.
    EXPECT_EQ(SetWindowLong(child, 4, 99), 0);
    EXPECT_EQ(GetWindowLong(child, 4), 99);
    EXPECT_EQ(GetWindowLong(child, 16), 0);  // past the window longs
    // Style changes keep the visibility USER knows of.
    SetWindowLong(child, GWL_STYLE, WS_CHILD | WS_BORDER);
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_EQ(GetWindowLong(child, GWL_STYLE), static_cast<LONG>(WS_CHILD | WS_BORDER | WS_VISIBLE));
}

TEST_F(Window, FramesAndClientAreas) {
    // The insets are the frame's thickness at left, top, right and bottom. A caption adds 20 to
    // the top: 1 becomes 21 with a border, and 4 becomes 24 with a dialog frame.
    struct Case {
        DWORD style;
        RECT insets;
    } cases[] = {
        {WS_POPUP, {0, 0, 0, 0}},
        {WS_POPUP | WS_BORDER, {1, 1, 1, 1}},
        {WS_POPUP | WS_DLGFRAME, {4, 4, 4, 4}},
        {WS_POPUP | WS_CAPTION, {1, 21, 1, 1}},
        {WS_POPUP | WS_CAPTION | DS_MODALFRAME, {4, 24, 4, 4}},
        {WS_CHILD | WS_BORDER, {0, 0, 0, 0}},
        {WS_CHILD | 0x80 /* ES_AUTOHSCROLL, not a dialog frame */, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RECT in = plat::FrameInsets(c.style);
        EXPECT_EQ(std::vector<int>({in.left, in.top, in.right, in.bottom}),
                  std::vector<int>({c.insets.left, c.insets.top, c.insets.right, c.insets.bottom}))
            << std::hex << c.style;
    }
    HWND dlg = CreateWindow(kRecorderClass, "", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 5, 40, 40, 0, 0, 0, nullptr);
    HWND child = Child(dlg, 1, RECT{2, 3, 12, 8});
    RECT rc;
    GetClientRect(dlg, &rc);
    // The frame takes 4 + 4 from the width and 24 + 4 from the height, so a window of 40 by 40
    // keeps a client area of 32 by 12.
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({0, 0, 32, 12}));
    POINT pt{0, 0};
    ClientToScreen(child, &pt);
    EXPECT_EQ(pt.x, 10 + 4 + 2);
    EXPECT_EQ(pt.y, 5 + 24 + 3);
    // Going back through the dialog's client origin gives the child's place within its parent, 2,
    // 3.
    ScreenToClient(dlg, &pt);
    EXPECT_EQ(pt.x, 2);
    EXPECT_EQ(pt.y, 3);
    GetWindowRect(child, &rc);
    // The child is 10 by 5 and its corner is at 16, 32, so it ends at 26, 37.
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({16, 32, 26, 37}));
}

TEST_F(Window, DefaultPlacementIsThreeQuartersOfTheScreen) {
    HWND w = CreateWindow(kRecorderClass, "", WS_POPUP, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, 0, nullptr);
    RECT rc;
    GetWindowRect(w, &rc);
    // The window is 48 by 36 with margins of 8 and 6 on both sides, which fits a screen of 64 by
    // 48.
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({8, 6, 56, 42}));
}

TEST_F(Window, MoveWindowTellsSizeAndPosition) {
    HWND w = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 20, 20});
    Take();
    EXPECT_TRUE(MoveWindow(w, 5, 6, 30, 10, TRUE));
    // WM_SIZE comes before WM_MOVE. The popup has no frame, so the client size it reports equals
    // the window size of 30 by 10.
    EXPECT_EQ(Take(w), (std::vector<Logged>{{w, WM_SIZE, 0, MAKELPARAM(30, 10)}, {w, WM_MOVE, 0, MAKELPARAM(5, 6)}}));
    RECT rc;
    GetWindowRect(w, &rc);
    EXPECT_EQ(std::vector<int>({rc.left, rc.top, rc.right, rc.bottom}), std::vector<int>({5, 6, 35, 16}));
    // With a null rectangle the call only answers whether something waits to be painted.
    EXPECT_TRUE(GetUpdateRect(w, nullptr, FALSE));
}

}  // namespace
}  // namespace vtest
