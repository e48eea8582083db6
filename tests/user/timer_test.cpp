// timer_test.cpp — timers on the 55 ms system tick.
#include "kernel/live_handles.h"
#include "user_fixture.h"

namespace vtest {
namespace {

using Timers = UserTest;

// Keeps the times of WM_TIMER messages only, so the first WM_PAINT of a new window does not
// disturb the comparison.
std::vector<uint32_t> TimerTimes(const std::vector<MSG>& msgs) {
    std::vector<uint32_t> times;
    for (const MSG& m : msgs) {
        if (m.message == WM_TIMER) times.push_back(m.time);
    }
    return times;
}

TEST_F(Timers, AOneMillisecondTimerTicksOncePerSystemTick) {
    HWND w = TopLevel();
    SetTimer(w, 1, 1, nullptr);
    // The clock starts at 1000 and the limit is inclusive, so the fifth tick, at 1275, still
    // counts.
    EXPECT_EQ(TimerTimes(PumpUntil(1000 + 5 * 55)), (std::vector<uint32_t>{1055, 1110, 1165, 1220, 1275}));
}

TEST_F(Timers, IntervalsRoundUpToWholeTicks) {
    struct Case {
        UINT interval;
        // An interval of 0 still takes one full tick. 55 fits exactly into one, while 56 needs a
        // second and so fires after 110.
        uint32_t firstAfter;
    } cases[] = {{0, 55}, {1, 55}, {55, 55}, {56, 110}, {100, 110}, {165, 165}};
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    for (const Case& c : cases) {
        // The clock runs on from case to case, so each delay is measured from its own start.
        uint32_t start = Device().now;
        SetTimer(w, 1, c.interval, nullptr);
        MSG msg;
        ASSERT_TRUE(GetMessage(&msg, w, WM_TIMER, WM_TIMER));
        EXPECT_EQ(msg.time - start, c.firstAfter) << c.interval;
        KillTimer(w, 1);
    }
}

TEST_F(Timers, ALateTimerGivesOneMessageAndStaysOnTheTickGrid) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    SetTimer(w, 1, 1, nullptr);
    // The ticks at 1055, 1110, 1165, 1220 and 1275 were all missed, yet one message comes, stamped
    // 1300. The next is due at 1330, on the original grid, and not at 1355, a full tick after the
    // late one.
    Device().now = 1300;  // the program was busy for more than five ticks
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.time, 1300u);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.time, 1000u + 6 * 55);
}

TEST_F(Timers, KillTimerStopsItAndSetTimerAgainRestartsIt) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    EXPECT_EQ(SetTimer(w, 4, 1, nullptr), 4);
    EXPECT_NE(plat::LiveHandleReport().find("timers=1"), std::string::npos);
    EXPECT_TRUE(KillTimer(w, 4));
    EXPECT_FALSE(KillTimer(w, 4));
    EXPECT_NE(plat::LiveHandleReport().find("timers=0"), std::string::npos);
    Device().now += 500;
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));

    SetTimer(w, 4, 1, nullptr);
    Device().now += 40;
    // Set at 1500, the timer would have been due at 1555. Setting it again at 1540 moves that to
    // 1595, so at 1580 nothing is waiting, and the report still counts one timer.
    SetTimer(w, 4, 1, nullptr);  // the same timer, counted again from now
    Device().now += 40;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_NE(plat::LiveHandleReport().find("timers=1"), std::string::npos);
}

// The timer procedure is a plain function and cannot capture a test's locals, so its calls are
// collected here.
std::vector<std::pair<HWND, UINT>> gProcCalls;

void RecordTimer(HWND hwnd, UINT message, UINT id, DWORD) {
    EXPECT_EQ(message, WM_TIMER);
    gProcCalls.emplace_back(hwnd, id);
}

TEST_F(Timers, ATimerProcedureIsCalledByDispatchMessageInsteadOfTheWindow) {
    HWND w = TopLevel();
    ValidateRect(w, nullptr);
    SetTimer(w, 2, 1, RecordTimer);
    // With no window the id passed in is not used; the returned one identifies the timer, both in
    // the procedure's calls and for KillTimer.
    UINT taskTimer = SetTimer(0, 0, 1, RecordTimer);
    EXPECT_NE(taskTimer, 0);
    Device().now += 55;
    // Drops the messages from creating the window, so the empty log checked below shows that
    // neither tick reached its procedure.
    Take();
    MSG msg;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        DispatchMessage(&msg);
    }
    EXPECT_EQ(gProcCalls, (std::vector<std::pair<HWND, UINT>>{{w, 2}, {0, taskTimer}}));
    EXPECT_TRUE(Take().empty());

    // A WM_TIMER naming a procedure no timer has is not a call to make.
    gProcCalls.clear();
    // The procedure is one that live timers do use, but the timer of w has id 2, not 9. Knowing
    // the procedure is not enough: the message has to match a timer.
    MSG forged{w, WM_TIMER, 9, reinterpret_cast<LPARAM>(RecordTimer), 0, {}};
    DispatchMessage(&forged);
    EXPECT_TRUE(gProcCalls.empty());
    EXPECT_TRUE(KillTimer(0, taskTimer));
}

}  // namespace
}  // namespace vtest
