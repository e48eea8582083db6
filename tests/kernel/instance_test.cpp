// instance_test.cpp — the instance lock that tells a second run, and
// procedure instances.
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel/instance.h"
#include "kernel/live_handles.h"
#include "kernel/windows_directory.h"
#include "kernel_test_dir.h"
#include "run_program.h"
#include "win16.h"

namespace {

// 0 when StartInstance worked and saw another run exactly when expected.
int StartAndCheck(bool expectPrevious) {
    HINSTANCE hInstance = 0, hPrevInstance = 0;
    if (!plat::StartInstance(&hInstance, &hPrevInstance) || hInstance == 0) return 2;
    return (hPrevInstance != 0) == expectPrevious ? 0 : 1;
}

// A run that holds the lock until it is killed.
pid_t StartHolder() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        HINSTANCE h = 0, prev = 0;
        char ok = plat::StartInstance(&h, &prev) && prev == 0 ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        for (;;) pause();
    }
    close(ready[1]);
    char ok = 'n';
    (void)!read(ready[0], &ok, 1);
    close(ready[0]);
    return ok == 'y' ? pid : -1;
}

TEST(InstanceTest, TheFirstRunHasNoPreviousInstance) {
    const std::string dir = vtest::UseTempWindowsDir();
    EXPECT_EQ(StartAndCheck(false), 0);
    struct stat st;
    ASSERT_EQ(stat((dir + "/velkora.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_NE(plat::LiveHandleReport().find("instances=1"), std::string::npos) << plat::LiveHandleReport();
}

TEST(InstanceTest, ASecondProcessSeesThePreviousInstance) {
    vtest::UseTempWindowsDir();
    ASSERT_EQ(StartAndCheck(false), 0);
    EXPECT_EQ(vtest::RunInChild([] { return StartAndCheck(true); }), 0);
}

TEST(InstanceTest, AKilledHolderLeavesTheLockFree) {
    vtest::UseTempWindowsDir();
    pid_t holder = StartHolder();
    ASSERT_GT(holder, 0);
    EXPECT_EQ(vtest::RunInChild([] { return StartAndCheck(true); }), 0);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(StartAndCheck(false), 0);
}

TEST(InstanceTest, AnUnusableWindowsDirectoryIsReported) {
    const std::string file = vtest::UseTempWindowsDir() + "/plain";
    ASSERT_EQ(close(creat(file.c_str(), 0600)), 0);
    plat::SetWindowsDirectory((file + "/sub").c_str());
    HINSTANCE h = 1, prev = 1;
    EXPECT_FALSE(plat::StartInstance(&h, &prev));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(prev, 0);
}

// The user's runtime directory holds the lock when it is given, and the
// Windows directory then gets none.
TEST(InstanceTest, TheLockGoesToTheRuntimeDirectoryWhenOneIsGiven) {
    const std::string windows = vtest::UseTempWindowsDir();
    const std::string runtime = harness::MakeTempDir();
    plat::SetInstanceLock(runtime, "");
    EXPECT_EQ(StartAndCheck(false), 0);
    EXPECT_EQ(vtest::RunInChild([] { return StartAndCheck(true); }), 0);
    EXPECT_EQ(access((runtime + "/velkora.lock").c_str(), F_OK), 0);
    EXPECT_NE(access((windows + "/velkora.lock").c_str(), F_OK), 0);
}

// XScreenSaver runs one process for each of its windows: runs with locks of
// different names do not see each other.
TEST(InstanceTest, RunsWithLocksOfTheirOwnDoNotSeeEachOther) {
    const std::string runtime = harness::MakeTempDir();
    plat::SetInstanceLock(runtime, "velkora-window-0x200001.lock");
    ASSERT_EQ(StartAndCheck(false), 0);
    EXPECT_EQ(vtest::RunInChild([&] {
                  plat::SetInstanceLock(runtime, "velkora-window-0x400001.lock");
                  return StartAndCheck(false);
              }),
              0);
    EXPECT_EQ(vtest::RunInChild([] { return StartAndCheck(true); }), 0);
}

void SomeProcedure() {}

TEST(ProcInstanceTest, TheThunkIsTheProcedureAndIsCountedUntilFreed) {
    FARPROC thunk = MakeProcInstance(SomeProcedure, 0);
    EXPECT_EQ(thunk, SomeProcedure);
    EXPECT_NE(plat::LiveHandleReport().find("procedure thunks=1"), std::string::npos);
    FreeProcInstance(thunk);
    FreeProcInstance(thunk);  // a second free changes nothing
    EXPECT_NE(plat::LiveHandleReport().find("procedure thunks=0"), std::string::npos);
    EXPECT_EQ(MakeProcInstance(nullptr, 0), nullptr);
}

}  // namespace
