// message_loop_test.cpp — a Windows-style program's messages, timers and idle
// turns through the whole platform, on the headless clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "app_log.h"

namespace vtest {
namespace {

size_t IndexOf(const std::vector<AppLogLine>& log, const std::string& message, size_t from = 0) {
    for (size_t i = from; i < log.size(); ++i) {
        if (log[i].Is(message)) return i;
    }
    return log.size();
}

TEST(MessageLoop, CreatesActivatesPaintsAndEndsOnAMouseMoveWithItsCode) {
    AppRun run;
    run.script = {"wait 300", "move 10 10"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 7) << r.err;
    std::vector<AppLogLine> log = run.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].text, "start 0 []");
    size_t create = IndexOf(log, "WM_CREATE");
    size_t activate = IndexOf(log, "WM_ACTIVATE");
    size_t paint = IndexOf(log, "WM_PAINT");
    ASSERT_LT(create, log.size());
    ASSERT_LT(activate, log.size());
    ASSERT_LT(paint, log.size());
    EXPECT_LT(create, activate);
    EXPECT_LT(activate, paint);
    EXPECT_NE(log[activate].text.substr(0, 13), "WM_ACTIVATE 0") << "the new window must become active";
    EXPECT_LT(IndexOf(log, "idle"), log.size());

    // The window comes up under the mouse, in the middle of the screen, and
    // hears of it; then the mouse moves.
    std::vector<AppLogLine> moves = Lines(log, "WM_MOUSEMOVE");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].tick, 0u);
    EXPECT_EQ(moves[0].text, "WM_MOUSEMOVE 0 0x00180020");
    EXPECT_EQ(moves[1].tick, 300u);
    EXPECT_EQ(moves[1].text, "WM_MOUSEMOVE 0 0x000A000A");
    EXPECT_LT(IndexOf(log, "WM_MOUSEMOVE"), IndexOf(log, "WM_DESTROY"));
}

// A 1 ms timer is rounded up to the tick and delivers at most one message a
// tick, however long the program was away.
struct TickCase {
    const char* tickMs;
    const char* clockStart;
    uint32_t tick;
    uint32_t start;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << "tick " << c.tick << " from " << c.start; }

class TimerTicks : public testing::TestWithParam<TickCase> {};

TEST_P(TimerTicks, OneTimerMessageATick) {
    const TickCase& c = GetParam();
    AppRun run;
    if (*c.tickMs) run.env["VELKORA_TICK_MS"] = c.tickMs;
    if (*c.clockStart) run.env["VELKORA_CLOCK_START"] = c.clockStart;
    run.script = {"wait " + std::to_string(10 * c.tick + c.tick / 2), "move 1 1"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 7) << r.err;
    std::vector<AppLogLine> log = run.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].tick, c.start);
    std::vector<AppLogLine> timers = Lines(log, "WM_TIMER");
    ASSERT_EQ(timers.size(), 10u);
    uint32_t expected = c.start;
    for (const AppLogLine& t : timers) {
        expected += c.tick;
        EXPECT_EQ(t.tick, expected) << t.text;
        EXPECT_EQ(t.text, "WM_TIMER 1 0x00000000");
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimerTicks,
                         testing::Values(TickCase{"", "", 55, 0}, TickCase{"10", "", 10, 0},
                                         TickCase{"", "1000", 55, 1000},
                                         // the tick count wraps around during the run
                                         TickCase{"10", "4294967246", 10, 4294967246u}));

// After each message the loop looks for more for its window; a pending
// repaint and a due timer count, so no idle turn comes between.
TEST(MessageLoop, PendingRepaintComesBeforeTheIdleTurn) {
    AppRun run;
    run.script = {"wait 200", "move 1 1"};
    ASSERT_EQ(run.Run().status, 7);
    std::vector<AppLogLine> log = run.Log();
    size_t second = IndexOf(log, "WM_TIMER", IndexOf(log, "WM_TIMER") + 1);
    ASSERT_LT(second + 2, log.size());
    EXPECT_EQ(log[second + 1].text, "WM_PAINT 0 -");
    EXPECT_EQ(log[second + 2].text, "idle");
}

TEST(MessageLoop, DueTimerComesBeforeTheIdleTurn) {
    AppRun run;
    // The third tick: the second one repaints.
    run.script = {"wait 165", "click 3 4", "wait 100", "move 1 1"};
    ASSERT_EQ(run.Run().status, 7);
    std::vector<AppLogLine> log = run.Log();
    size_t down = IndexOf(log, "WM_LBUTTONDOWN");
    ASSERT_LT(down + 4, log.size());
    EXPECT_EQ(log[down].tick, 165u);
    EXPECT_EQ(log[down].text, "WM_LBUTTONDOWN 1 0x00040003");
    EXPECT_TRUE(log[down + 1].Is("WM_LBUTTONUP"));
    EXPECT_TRUE(log[down + 2].Is("WM_TIMER")) << log[down + 2].text;
    EXPECT_EQ(log[down + 2].tick, 165u);
    EXPECT_EQ(log[down + 3].text, "idle");
}

TEST(MessageLoop, KeysArriveWithTheirCharacters) {
    AppRun run;
    run.script = {"wait 10", "key shift+a", "type \xC3\xA9" "1", "key Escape"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 8) << r.err;
    std::vector<AppLogLine> log = run.Log();
    std::vector<AppLogLine> downs = Lines(log, "WM_KEYDOWN");
    ASSERT_GE(downs.size(), 4u);
    EXPECT_TRUE(downs[0].Is("WM_KEYDOWN 65"));
    EXPECT_TRUE(downs[3].Is("WM_KEYDOWN 27"));
    std::vector<AppLogLine> chars = Lines(log, "WM_CHAR");
    ASSERT_GE(chars.size(), 3u);
    EXPECT_TRUE(chars[0].Is("WM_CHAR 65"));
    EXPECT_TRUE(chars[1].Is("WM_CHAR 233"));
    EXPECT_TRUE(chars[2].Is("WM_CHAR 49"));
}

TEST(MessageLoop, DeactivationReachesTheWindow) {
    AppRun run;
    run.script = {"wait 100", "deactivate", "wait 100", "move 1 1"};
    ASSERT_EQ(run.Run().status, 7);
    std::vector<AppLogLine> log = run.Log();
    auto inactive = std::find_if(log.begin(), log.end(),
                                 [](const AppLogLine& l) { return l.tick == 100 && l.Is("WM_ACTIVATE 0"); });
    EXPECT_NE(inactive, log.end());
}

}  // namespace
}  // namespace vtest
