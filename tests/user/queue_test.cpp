// queue_test.cpp — the order GetMessage hands messages out in, filters,
// TranslateMessage, waiting, and the saver's idle-time loop.
#include "user_fixture.h"

namespace vtest {
namespace {

using Queue = UserTest;
using plat::InputEvent;

// Ignores GetMessage's result, so WM_QUIT would be returned like any other number. With nothing
// queued it waits, and the fake device aborts the test if neither a timer nor scripted input can
// end that wait.
UINT Next(MSG* msg) {
    GetMessage(msg, 0, 0, 0);
    return msg->message;
}

TEST_F(Queue, PostedThenQuitThenInputThenPaintThenTimer) {
    HWND w = TopLevel();  // its whole client area waits to be painted
    SetTimer(w, 1, 1, nullptr);
    // Moving the clock by 100 makes the 1 ms timer due, since its first tick comes after 55 ms.
    // Every kind of message is then ready at once, and only priority decides the order.
    Device().now += 100;
    Device().At(Device().now, Mouse(InputEvent::Type::MouseMove, 5, 5));
    // The quit request is made before the post, yet the posted message comes out first: WM_QUIT is
    // held back until the posted messages are gone.
    PostQuitMessage(3);
    PostMessage(w, WM_USER + 1, 0, 0);
    MSG msg;
    EXPECT_EQ(Next(&msg), WM_USER + 1);
    // GetMessage returns FALSE for WM_QUIT alone, with the exit code in wParam. The quit is handed
    // out once, so the next call goes on to the mouse input.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    EXPECT_EQ(Next(&msg), WM_MOUSEMOVE);
    EXPECT_EQ(Next(&msg), WM_PAINT);
    EXPECT_EQ(msg.hwnd, w);
    // WM_PAINT keeps coming back while the window is invalid, so without this dispatch the timer
    // message would never be reached.
    DispatchMessage(&msg);  // DefWindowProc paints: the window is valid again
    EXPECT_EQ(Next(&msg), WM_TIMER);
    EXPECT_EQ(msg.wParam, 1);
    EXPECT_EQ(msg.time, Device().now);
}

TEST_F(Queue, TheCharacterOfATranslatedKeyComesBeforeAnythingPosted) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    Device().At(Device().now, Key(InputEvent::Type::KeyDown, 'A', 'a'));
    MSG msg;
    EXPECT_EQ(Next(&msg), WM_KEYDOWN);
    // Posted before the key is translated, so a plain first-in, first-out queue would return it
    // ahead of the WM_CHAR.
    PostMessage(w, WM_USER, 0, 0);
    EXPECT_TRUE(TranslateMessage(&msg));
    MSG ch;
    EXPECT_EQ(Next(&ch), WM_CHAR);
    EXPECT_EQ(ch.wParam, 'a');
    EXPECT_EQ(ch.hwnd, w);
    EXPECT_EQ(Next(&ch), WM_USER);

    // Only the message number changes; lParam is still that of the translated 'A' key, so there is
    // a character to deliver, now as WM_SYSCHAR.
    msg.message = WM_SYSKEYDOWN;
    EXPECT_TRUE(TranslateMessage(&msg));
    EXPECT_EQ(Next(&ch), WM_SYSCHAR);
    msg.lParam = 1;  // a key without a character
    EXPECT_FALSE(TranslateMessage(&msg));
    msg.message = WM_KEYUP;
    EXPECT_FALSE(TranslateMessage(&msg));
}

TEST_F(Queue, FiltersChooseByWindowAndNumberAndNoRemoveLeavesTheMessage) {
    HWND a = TopLevel();
    // Created without WS_VISIBLE, so no WM_PAINT of its own joins the posted messages.
    HWND b = TopLevel(WS_POPUP, RECT{0, 0, 5, 5});
    ValidateRect(a, nullptr);
    PostMessage(b, WM_USER + 1, 0, 0);
    PostMessage(a, WM_USER + 2, 0, 0);
    PostMessage(a, WM_COMMAND, 0, 0);
    PostMessage(0, WM_USER + 3, 0, 0);
    struct Case {
        HWND hwnd;
        UINT first, last;
        UINT expected;  // 0: nothing
    } cases[] = {
        {a, 0, 0, WM_USER + 2},
        {b, 0, 0, WM_USER + 1},
        {0, WM_COMMAND, WM_COMMAND, WM_COMMAND},
        {a, WM_KEYFIRST, WM_KEYLAST, 0},
        {0, WM_USER + 3, WM_USER + 3, WM_USER + 3},
        {a, WM_USER + 3, WM_USER + 3, 0},
    };
    // A range of 0 to 0 means no filter by number, and a null window accepts messages for every
    // window as well as those posted to none. The peeks remove nothing, so each case sees the same
    // queue.
    for (const Case& c : cases) {
        MSG msg{};
        BOOL found = PeekMessage(&msg, c.hwnd, c.first, c.last, PM_NOREMOVE);
        EXPECT_EQ(found ? msg.message : 0, c.expected) << c.first;
    }
    MSG msg;
    // Removal with a window filter keeps the order of posting among that window's messages and
    // steps over the one for b, which was posted earlier.
    ASSERT_TRUE(PeekMessage(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    ASSERT_TRUE(PeekMessage(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_COMMAND);
    EXPECT_FALSE(PeekMessage(&msg, a, 0, 0, PM_REMOVE));
    EXPECT_TRUE(Device().waits.empty());  // PeekMessage never waits
}

TEST_F(Queue, AWindowFilterSeesThatWindowsPendingPaintAndDueTimer) {
    HWND a = TopLevel();
    HWND b = TopLevel(WS_POPUP | WS_VISIBLE, RECT{0, 0, 5, 5});
    ValidateRect(a, nullptr);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, a, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));  // taking WM_PAINT does not paint
    ValidateRect(b, nullptr);
    SetTimer(b, 7, 1, nullptr);
    // One system tick is 55 ms, so the 1 ms timer of b is due exactly now. Window a must still see
    // nothing, because a due timer belongs to its window just as a pending paint does.
    Device().now += 55;
    EXPECT_FALSE(PeekMessage(&msg, a, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessage(&msg, b, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 7);
    EXPECT_FALSE(PeekMessage(&msg, b, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(Queue, GetMessageWaitsUntilTheNextTimerOrForInput) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    // With no timer set, GetMessage waits without a deadline, logged as false and 0, and the fake
    // clock jumps from 1000 to the time of this event.
    Device().At(1500, Mouse(InputEvent::Type::MouseMove, 1, 1));
    MSG msg;
    EXPECT_EQ(Next(&msg), WM_MOUSEMOVE);
    EXPECT_EQ(Device().waits.back(), std::make_pair(false, 0u));
    EXPECT_EQ(msg.time, 1500u);
    EXPECT_EQ(msg.pt.x, 1);
    // 100 ms rounds up to two ticks, 110 ms, counted from the current time of 1500. The wait is
    // therefore given the deadline 1610, and the message carries that time.
    SetTimer(w, 1, 100, nullptr);
    EXPECT_EQ(Next(&msg), WM_TIMER);
    EXPECT_EQ(Device().waits.back(), std::make_pair(true, 1610u));
    EXPECT_EQ(GetMessageTime(), 1610u);
}

// The saver's loop: after each message, when nothing waits for the window, do
// a piece of idle work.
struct LoopStep {
    // One turn of the loop: the message that was handled, and whether the queue held nothing for
    // the window afterwards. The defaulted comparison lets a whole run be checked against a list.
    UINT message;
    bool idle;
    friend bool operator==(const LoopStep&, const LoopStep&) = default;
};

// Runs at most the given number of turns and stops early on WM_QUIT, so the result may be shorter
// than steps.
std::vector<LoopStep> RunSaverLoop(HWND hwnd, int steps) {
    std::vector<LoopStep> result;
    MSG msg;
    for (int i = 0; i < steps && GetMessage(&msg, 0, 0, 0); ++i) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        // Both values come from msg, which PeekMessage overwrites when it finds something. A
        // braced list is evaluated from left to right, so the handled message's number is read
        // first; swapping the fields would break this.
        result.push_back({msg.message, !PeekMessage(&msg, hwnd, 0, 0, PM_NOREMOVE)});
    }
    return result;
}

TEST_F(Queue, TheSaverLoopWorksInIdleTimeOnlyWhenNothingWaitsForItsWindow) {
    HWND w = TopLevel();
    SetTimer(w, 1, 1, nullptr);
    int timers = 0;
    // The first turn is the new window's paint, then come two ticks with nothing behind them. The
    // third tick invalidates the window, so its step is not idle and the next turn is WM_PAINT.
    // Returning nullopt lets DefWindowProc do that painting.
    hook = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The third tick asks for a repaint, which must be handled before any idle work.
        if (m == WM_TIMER && ++timers == 3) InvalidateRect(h, nullptr, TRUE);
        return std::nullopt;
    };
    EXPECT_EQ(RunSaverLoop(w, 6), (std::vector<LoopStep>{{WM_PAINT, true},
                                                         {WM_TIMER, true},
                                                         {WM_TIMER, true},
                                                         {WM_TIMER, false},
                                                         {WM_PAINT, true},
                                                         {WM_TIMER, true}}));
}

TEST_F(Queue, ADueTimerCountsAsWaiting) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    SetTimer(w, 1, 1, nullptr);
    // The timer was due at 1055 and the clock now stands at 1060. The posted message is still
    // taken first, and the tick behind it makes that step not idle; after the tick the next one is
    // in the future, so the second step is idle.
    Device().now += 60;
    PostMessage(w, WM_USER, 0, 0);
    EXPECT_EQ(RunSaverLoop(w, 2), (std::vector<LoopStep>{{WM_USER, false}, {WM_TIMER, true}}));
}

TEST_F(Queue, PostMessageStampsTimeAndCursor) {
    HWND w = TopLevel();
    // The cursor is set directly, without an input event, so the point in the message has to come
    // from the device's cursor at the time of posting.
    Device().cursor = POINT{9, 8};
    EXPECT_TRUE(PostMessage(w, WM_USER, 1, 2));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, w, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.time, Device().now);
    EXPECT_EQ(msg.pt.x, 9);
    EXPECT_EQ(msg.wParam, 1);
    EXPECT_EQ(msg.lParam, 2);
}

TEST_F(Queue, WaitMessageReturnsWhenSomethingArrivesWithoutTakingIt) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    Device().At(1200, Key(InputEvent::Type::KeyDown, VK_RETURN));
    // The wait moves the clock to 1200, the time of the key, and the key is still there for the
    // PeekMessage below.
    WaitMessage();
    EXPECT_EQ(Device().now, 1200u);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, VK_RETURN);
}

}  // namespace
}  // namespace vtest
