// A run that was killed leaves its lock file behind; the next run is not
// taken for a second instance.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "restricted_run.h"

namespace {

// Waits up to a real minute for check to hold.
template <typename Check>
bool Eventually(Check check) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!check()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(KilledRunTest, TheNextRunIsNotRefused) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.Screenshot("up");  // written once the saver is up, before it is held there in real time
    run.script.push_back("sleep 60000");
    const std::string pidFile = run.Path("saver.pid");
    harness::RunResult killed;
    // The shell's process id is the saver's: it execs it.
    std::thread saver([&] { killed = vtest::RunAfterPrelude(run, "echo $$ > " + pidFile, {"/s"}); });
    const std::string lock = run.Path("velkora.lock");
    bool up = Eventually([&] { return access(run.Path("up.png").c_str(), F_OK) == 0; }) && vtest::IsLockHeld(lock);
    pid_t pid = static_cast<pid_t>(std::atol(harness::ReadFile(pidFile).c_str()));
    if (pid > 0) kill(pid, SIGKILL);
    saver.join();
    ASSERT_TRUE(up) << "the saver never came up holding its lock";
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.err;
    ASSERT_EQ(access(lock.c_str(), F_OK), 0) << "the killed run's lock file is there";

    run.script = {"wait 500", "key A"};
    harness::RunResult next = run.Run({"/s"});
    EXPECT_EQ(next.status, 0) << next.err;  // a second instance would end with 1 at once
}

}  // namespace
