// The headless script's "sleep MS" and "await PATH", with which tests change
// files under a running program: real time passes, the virtual clock stands
// still.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "saver_run.h"

namespace {

TEST(ScriptSleepTest, PausesInRealTime) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.script = {"wait 100", "sleep 300", "key A"};
    auto start = std::chrono::steady_clock::now();
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST(ScriptSleepTest, BadLengthsStopTheRunNamingTheLine) {
    for (const char* line : {"sleep", "sleep -1", "sleep 60001", "sleep 1 2", "sleep soon"}) {
        vtest::SaverRun run;
        run.Screen(320, 200, 256);
        run.script = {"wait 100", line};
        harness::RunResult result = run.Run({"/s"});
        EXPECT_EQ(result.status, 2) << line;
        EXPECT_NE(result.err.find("script line 2: sleep needs a number of milliseconds from 0 to 60000"),
                  std::string::npos)
            << line << ": " << result.err;
    }
}

// "await" holds the program until the test has written the file, however
// long the test takes.
TEST(ScriptSleepTest, AwaitHoldsTheRunUntilTheFileExists) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.script = {"wait 100", "await " + run.Path("go"), "key A"};
    std::thread late([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        harness::WriteFile(run.Path("go"), "");
    });
    auto start = std::chrono::steady_clock::now();
    harness::RunResult result = run.Run({"/s"});
    late.join();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

}  // namespace
