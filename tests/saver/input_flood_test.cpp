// A flood of input: the first event of it closes the saver, or asks for the
// password once; the rest is thrown away, and the run is over in seconds.
#include <gtest/gtest.h>

#include <chrono>

#include "handle_report.h"
#include "saver_run.h"
#include "scrambler.h"

namespace {

constexpr int kEvents = 100000;

// One "type" line of kEvents / 2 letters: a press and a release each, all
// queued at once.
std::string TypedAtOnce() { return "type " + std::string(kEvents / 2, 'q'); }

// kEvents commands of moves, clicks and keys, one after the other.
std::vector<std::string> OneAfterTheOther() {
    std::vector<std::string> lines;
    for (int i = 0; i < kEvents; ++i) {
        int x = 10 + i % 300, y = 10 + i % 180;
        switch (i % 3) {
            case 0:
                lines.push_back("move " + std::to_string(x) + " " + std::to_string(y));
                break;
            case 1:
                lines.push_back("click " + std::to_string(x) + " " + std::to_string(y));
                break;
            default:
                lines.push_back("key Z");
        }
    }
    return lines;
}

struct Timed {
    harness::RunResult result;
    double seconds;
};

Timed RunTimed(vtest::SaverRun& run) {
    auto start = std::chrono::steady_clock::now();
    harness::RunResult result = run.Run({"/s"});
    return {result, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

vtest::SaverRun FloodRun(const std::string& ini) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.ControlIni(ini);
    run.env["VELKORA_HANDLE_REPORT"] = "1";
    run.script = {"wait 1000"};
    return run;
}

struct FloodCase {
    const char* name;
    std::vector<std::string> (*flood)();
    const char* unrun;  // what the run says of the flood left unread: "" all was read
};

class InputFloodTest : public testing::TestWithParam<FloodCase> {};

TEST_P(InputFloodTest, ClosesTheSaverOnTheFirstEvent) {
    vtest::SaverRun run = FloodRun("");
    std::vector<std::string> flood = GetParam().flood();
    run.script.insert(run.script.end(), flood.begin(), flood.end());
    Timed t = RunTimed(run);
    const std::string unrun = GetParam().unrun;
    EXPECT_EQ(t.result.status, unrun.empty() ? 0 : 4) << t.result.err;
    EXPECT_EQ(t.result.err.rfind(unrun, 0), 0u) << t.result.err;
    EXPECT_EQ(run.Events(), std::vector<std::string>{"cursor hidden"});  // and no dialog
    EXPECT_TRUE(vtest::IsCleanReport(vtest::HandleReport(t.result.err))) << t.result.err;
    EXPECT_LT(t.seconds, 30.0);
    RecordProperty("seconds", std::to_string(t.seconds));
}

INSTANTIATE_TEST_SUITE_P(Floods, InputFloodTest,
                         testing::Values(FloodCase{"KeysQueuedAtOnce", [] { return std::vector{TypedAtOnce()}; }, ""},
                                         // the saver has ended when the second command comes
                                         FloodCase{"CommandsOneAfterTheOther", OneAfterTheOther,
                                                   "velkora: the program ended before script lines 3 to 100001\n"}),
                         [](const testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.name); });

// With the password on, the flood asks once; what it left queued is gone when
// the dialog is cancelled, so the saver runs on until the next key asks again.
TEST(PasswordFloodTest, TheFloodAsksOnce) {
    char form[21] = "secret";
    ENCRYPT(form);
    vtest::SaverRun run =
        FloodRun("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" + std::string(form) + "\n");
    run.script.insert(run.script.end(), {TypedAtOnce(), "wait 1000", "key Escape", "wait 1000", "key A", "wait 500",
                                         "type secret", "key Enter"});
    Timed t = RunTimed(run);
    EXPECT_EQ(t.result.status, 0) << t.result.err;
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"cursor hidden", "dialog DLG_ENTERPASSWORD", "dialog DLG_ENTERPASSWORD closed 0",
                                                      "dialog DLG_ENTERPASSWORD", "dialog DLG_ENTERPASSWORD closed 1"}));
    EXPECT_TRUE(vtest::IsCleanReport(vtest::HandleReport(t.result.err))) << t.result.err;
    EXPECT_LT(t.seconds, 30.0);
}

}  // namespace
