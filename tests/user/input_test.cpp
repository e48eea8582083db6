// input_test.cpp — input events routed to windows as messages.
#include "user/window_internal.h"
#include "user_fixture.h"

namespace vtest {
namespace {

using Input = UserTest;
using plat::InputEvent;
using Type = plat::InputEvent::Type;

// Puts events into the fixture's device, pumps the messages and compares what the windows logged.
// InputRouting adds a parent with two overlapping children, and its Deliver() carries one event
// through and keeps only mouse and key messages; tests that care about activation or closing read
// the log with Take() instead. Messages from creating windows have to be pumped and taken before
// an event whose log is compared, or they would mix with its result.
class InputRouting : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        parent = TopLevel();
        first = Child(parent, 1, RECT{10, 10, 30, 30});
        // The two squares share the area from 20 to 30 on both axes, so a point such as (25, 25)
        // tests which child is on top.
        second = Child(parent, 2, RECT{20, 20, 40, 40});
        DispatchPending();
        Take();
    }

    // The mouse and key messages one event gives (translated characters left out).
    std::vector<Logged> Deliver(const InputEvent& e) {
        // Stamped with the current time, the event is due at once and the next pump picks it up.
        Device().At(Device().now, e);
        DispatchPending();
        std::vector<Logged> log = Take();
        std::erase_if(log, [](const Logged& l) {
            // Activation, focus and paint messages fall outside both ranges and are dropped, so
            // the expected lists stay short. WM_CHAR and WM_SYSCHAR lie inside the key range and
            // have to be excluded by name.
            bool mouse = l.message >= WM_MOUSEFIRST && l.message <= WM_MOUSELAST;
            bool key = l.message >= WM_KEYFIRST && l.message <= WM_KEYLAST && l.message != WM_CHAR &&
                       l.message != WM_SYSCHAR;
            return !mouse && !key;
        });
        return log;
    }

    HWND parent = 0, first = 0, second = 0;
};

TEST_F(InputRouting, TheMouseGoesToTheDeepestWindowTheFirstCreatedChildOnTop) {
    struct Case {
        int16_t x, y;
        HWND target;
        int16_t cx, cy;
    } cases[] = {
        {25, 25, first, 15, 15},
        {35, 35, second, 15, 15},
        {5, 5, parent, 5, 5},
    };
    // Expected positions are relative to the target: (25, 25) less first's corner (10, 10) gives
    // (15, 15), and (35, 35) less second's corner (20, 20) gives (15, 15) again.
    for (const Case& c : cases) {
        EXPECT_EQ(Deliver(Mouse(Type::MouseMove, c.x, c.y)),
                  (std::vector<Logged>{{c.target, WM_MOUSEMOVE, 0, MAKELPARAM(c.cx, c.cy)}}))
            << c.x << "," << c.y;
    }
    EXPECT_EQ(plat::WindowFromScreenPoint(POINT{25, 25}), first);
    EXPECT_EQ(plat::WindowFromScreenPoint(POINT{70, 5}), 0);
}

TEST_F(InputRouting, TheCaptureWindowGetsTheMouseEverywhereWithTheButtonState) {
    // SetCapture returns the window that held the capture before, here none.
    EXPECT_EQ(SetCapture(first), 0);
    EXPECT_EQ(GetCapture(), first);
    // (50, 40) is far outside the child, yet it arrives there as (40, 30), counted from its corner
    // at (10, 10).
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 50, 40)),
              (std::vector<Logged>{{first, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 30)}}));
    InputEvent move = Mouse(Type::MouseMove, 5, 5);
    move.shift = true;
    // The button bit comes from the earlier press, not from this event. Left of and above the
    // window the coordinates turn negative, 5 - 10 = -5, so a receiver must read them as signed.
    EXPECT_EQ(Deliver(move), (std::vector<Logged>{{first, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, -5)}}));
    // A button-up message reports the state after the release, so its own bit is gone.
    EXPECT_EQ(Deliver(Mouse(Type::ButtonUp, 5, 5)), (std::vector<Logged>{{first, WM_LBUTTONUP, 0, MAKELPARAM(-5, -5)}}));
    ReleaseCapture();
    // With the capture released the hit test decides again. The last argument picks the button: 1
    // is the right one, 2 the middle one.
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 5, 1)),
              (std::vector<Logged>{{parent, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5)}}));
    // The right button was never let go, so both bits are set.
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 5, 2)),
              (std::vector<Logged>{{parent, WM_MBUTTONDOWN, MK_RBUTTON | MK_MBUTTON, MAKELPARAM(5, 5)}}));
}

TEST_F(InputRouting, DisabledWindowsAndWindowsInsideThemGetNothing) {
    HWND grandchild = Child(first, 3, RECT{0, 0, 5, 5});
    EnableWindow(first, FALSE);
    // (25, 25) lies in second and in the parent as well, but a disabled window on top swallows the
    // click and does not let it through.
    EXPECT_TRUE(Deliver(Mouse(Type::ButtonDown, 25, 25)).empty());
    EXPECT_TRUE(Deliver(Mouse(Type::MouseMove, 12, 12)).empty());  // over the grandchild
    EnableWindow(first, TRUE);
    EXPECT_EQ(Deliver(Mouse(Type::MouseMove, 12, 12)).at(0).hwnd, grandchild);
    // The focus window itself is enabled here; a disabled ancestor is enough to stop its keys.
    SetFocus(first);
    EnableWindow(parent, FALSE);
    EXPECT_TRUE(Deliver(Key(Type::KeyDown, 'A', 'a')).empty());
}

TEST_F(InputRouting, WhileASystemModalWindowIsSetOnlyItAndItsPopupsGetInput) {
    // The parent is the modal window's owner, and even an owner is shut out while the mode lasts.
    HWND modal = TopLevel(WS_POPUP | WS_VISIBLE, RECT{40, 0, 64, 20}, parent);
    plat::SetSystemModalWindow(modal);
    EXPECT_EQ(plat::GetSystemModalWindow(), modal);
    EXPECT_TRUE(Device().shown.back().systemModal);
    DispatchPending();
    Take();
    EXPECT_TRUE(Deliver(Mouse(Type::ButtonDown, 5, 5)).empty());
    EXPECT_EQ(GetActiveWindow(), modal);  // the click activated nothing
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 45, 5)).at(0).hwnd, modal);
    // Being owned by the modal window is what lets this one receive input.
    HWND box = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 30, 20, 48}, modal);
    DispatchPending();
    Take();
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 35)).at(0).hwnd, box);
    DestroyWindow(box);
    // No other program takes the activation from it either.
    Device().At(Device().now, InputEvent{InputEvent::Type::Deactivate});
    DispatchPending();
    EXPECT_EQ(GetActiveWindow(), modal);
    // Destroying the window ends the mode, so the same click at (5, 5) that was swallowed above
    // now reaches the parent.
    DestroyWindow(modal);
    EXPECT_EQ(plat::GetSystemModalWindow(), 0);
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 5)).at(0).hwnd, parent);
}

TEST_F(InputRouting, AClickOnAnInactiveWindowActivatesItBeforeTheButtonMessage) {
    // Created last, this window is the active one, which makes the parent inactive before the
    // click.
    HWND other = TopLevel(WS_POPUP | WS_VISIBLE, RECT{40, 30, 64, 48});
    DispatchPending();
    Take();
    // Deliver() would filter out WM_ACTIVATE, and the order of the two messages is the point here,
    // so the event is sent by hand.
    Device().At(Device().now, Mouse(Type::ButtonDown, 5, 5));
    DispatchPending();
    std::vector<Logged> log = Take(parent);
    auto click = std::find_if(log.begin(), log.end(), [](const Logged& l) { return l.message == WM_LBUTTONDOWN; });
    ASSERT_NE(click, log.end());
    ASSERT_NE(click, log.begin());
    // The low word of lParam names the window that loses the activation.
    EXPECT_EQ(log.front(), (Logged{parent, WM_ACTIVATE, WA_CLICKACTIVE, MAKELPARAM(other, 0)}));
    EXPECT_EQ(GetActiveWindow(), parent);
    EXPECT_EQ(Device().activated.back(), parent);
}

TEST_F(InputRouting, KeysGoToTheFocusElseTheActiveWindow) {
    SetFocus(second);
    InputEvent shifted = Key(Type::KeyDown, 'A', 'A');
    shifted.shift = true;
    // lParam holds a repeat count of 1, the event's character from bit 16 up and a flag for Shift.
    // The Alt case below shows that it is the character and not the key: key 'O' carries 'o'.
    EXPECT_EQ(Deliver(shifted), (std::vector<Logged>{{second, WM_KEYDOWN, 'A', 1 | ('A' << 16) | KF_SHIFTDOWN_LPARAM}}));
    // Bit 31 marks a release and bit 30 a key that was down before; the low 1 is the repeat count.
    EXPECT_EQ(Deliver(Key(Type::KeyUp, 'A')),
              (std::vector<Logged>{{second, WM_KEYUP, 'A', static_cast<LONG>(0xC0000001u)}}));
    EXPECT_EQ(Deliver(Key(Type::KeyDown, 'O', 'o', true)),
              (std::vector<Logged>{{second, WM_SYSKEYDOWN, 'O', 1 | ('o' << 16) | KF_ALTDOWN_LPARAM}}));
    // With no focus window the key falls back to the active window.
    SetFocus(0);
    EXPECT_EQ(Deliver(Key(Type::KeyDown, VK_ESCAPE)).at(0).hwnd, parent);
}

TEST_F(InputRouting, DoubleClicksOnlyForClassesThatAskForThem) {
    // The fixture's class lacks CS_DBLCLKS, so even two clicks at the same moment stay single.
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 5)).at(0).message, WM_LBUTTONDOWN);
    EXPECT_EQ(Deliver(Mouse(Type::ButtonDown, 5, 5)).at(0).message, WM_LBUTTONDOWN);

    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Clicky";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND list = CreateWindow("Clicky", "", WS_CHILD | WS_VISIBLE, 0, 40, 10, 8, parent, 0, 0, nullptr);
    // Moves the clock on, clicks inside the list and takes the message from the queue itself,
    // because this class uses DefWindowProc and logs nothing. If no message came, the result is 0.
    auto messageAt = [&](uint32_t later) {
        Device().now += later;
        Device().At(Device().now, Mouse(Type::ButtonDown, 2, 42));
        MSG msg{};
        PeekMessage(&msg, list, 0, 0, PM_REMOVE);
        return msg.message;
    };
    EXPECT_EQ(messageAt(0), WM_LBUTTONDOWN);
    // The clicks fall at 0, 300, 400 and 1000 on this clock, so only the second follows a single
    // click closely enough to pair with it.
    EXPECT_EQ(messageAt(300), WM_LBUTTONDBLCLK);
    EXPECT_EQ(messageAt(100), WM_LBUTTONDOWN);  // a third click starts over
    EXPECT_EQ(messageAt(600), WM_LBUTTONDOWN);  // too slow for a double click
}

TEST_F(Input, DeactivationLeavesNothingActive) {
    HWND w = TopLevel();
    DispatchPending();
    Take();
    Device().At(Device().now, InputEvent{InputEvent::Type::Deactivate});
    DispatchPending();
    // The whole log is compared: the activation goes before the focus, and both name 0 because no
    // other window here takes over.
    EXPECT_EQ(Take(), (std::vector<Logged>{{w, WM_ACTIVATE, WA_INACTIVE, 0}, {w, WM_KILLFOCUS, 0, 0}}));
    EXPECT_EQ(GetActiveWindow(), 0);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(Input, AnActivateEventOnADisabledOwnerActivatesItsPopup) {
    HWND owner = TopLevel();
    HWND popup = TopLevel(WS_POPUP | WS_VISIBLE, RECT{10, 10, 30, 30}, owner);
    EnableWindow(owner, FALSE);
    // Without this the popup could be active already, and the check would pass whatever the next
    // event did.
    Device().At(Device().now, InputEvent{InputEvent::Type::Deactivate});
    InputEvent activate{InputEvent::Type::Activate};
    activate.window = owner;
    Device().At(Device().now, activate);
    DispatchPending();
    EXPECT_EQ(GetActiveWindow(), popup);
    // Once the owner is enabled, the same event activates the owner itself and is no longer passed
    // to the popup.
    EnableWindow(owner, TRUE);
    Device().At(Device().now, activate);
    DispatchPending();
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(Input, ACloseRequestBecomesSysCommandCloseAndEndsTheWindow) {
    HWND w = TopLevel();
    DispatchPending();
    Take();
    InputEvent close{InputEvent::Type::CloseRequest};
    close.window = w;
    Device().At(Device().now, close);
    DispatchPending();
    std::vector<Logged> log = Take();
    ASSERT_GE(log.size(), 2u);
    // The request takes the same path as the system menu, so a window can catch it at either
    // message. Only the first two entries are fixed; those from the destruction may follow.
    EXPECT_EQ(log[0], (Logged{w, WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_EQ(log[1], (Logged{w, WM_CLOSE, 0, 0}));
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(Input, FindControlCentreLooksInTheActiveWindow) {
    HWND dlg = CreateWindow(kRecorderClass, "", WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME, 10, 0, 50, 48, 0,
                            0, 0, nullptr);
    Child(dlg, 201, RECT{2, 2, 12, 8});
    POINT centre{};
    ASSERT_TRUE(plat::FindControlCentre(201, &centre));
    // The window starts at x = 10, its client area 4 further in, and the control spans 2 to 12
    // with its middle at 7. Down the screen the client area starts at 24 and the span 2 to 8 has
    // its middle at 5.
    EXPECT_EQ(centre.x, 10 + 4 + 7);
    EXPECT_EQ(centre.y, 24 + 5);
    EXPECT_FALSE(plat::FindControlCentre(202, &centre));
    DestroyWindow(dlg);
    EXPECT_FALSE(plat::FindControlCentre(201, &centre));
}

}  // namespace
}  // namespace vtest
