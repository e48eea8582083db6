// Ending the saver: what the user does after the sweep, and whether the run
// ends (status 0) or the saver keeps running (the script then runs out and
// the headless run reports a program that did not end, status 3).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"
#include "scrambled_form.h"

namespace {

struct DismissCase {
    const char* name;
    std::vector<std::string> actions;
    int status;
};

class DismissalTest : public testing::TestWithParam<DismissCase> {};

// The cursor starts at the screen's centre (320, 240), where the saver
// recorded it when it became active.
TEST_P(DismissalTest, EndsOnInputAndDeactivation) {
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    run.Desktop(vtest::ReliefPicture(640, 480));
    run.script = {"wait 2000"};
    for (const std::string& a : GetParam().actions) run.script.push_back(a);
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, GetParam().status) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Input, DismissalTest,
    testing::Values(DismissCase{"MoveWithoutMovementKeepsRunning", {"move 320 240"}, 3},
                    DismissCase{"OnePixelInXCloses", {"move 321 240"}, 0},
                    DismissCase{"OnePixelInYCloses", {"move 320 239"}, 0},
                    DismissCase{"KeyCloses", {"key A"}, 0},
                    DismissCase{"AltKeyCloses", {"key alt+x"}, 0},
                    DismissCase{"LeftClickCloses", {"click 320 240"}, 0},
                    DismissCase{"RightClickCloses", {"click 320 240 right"}, 0},
                    DismissCase{"MiddleClickCloses", {"click 320 240 middle"}, 0},
                    DismissCase{"LosingActivationCloses", {"deactivate"}, 0},
                    DismissCase{"NothingKeepsRunning", {}, 3}),
    [](const testing::TestParamInfo<DismissCase>& info) { return std::string(info.param.name); });

// Saver mode by the switch rule: s or S, alone or after / or -, whatever follows.
TEST(DismissalTest, SwitchesThatRunTheSaver) {
    for (const char* tail : {"/s", "-s", "s", "S", "/S", "-S", "/sx"}) {
        vtest::SaverRun run;
        run.Screen(320, 200, 256);
        plat::RgbImage desktop = vtest::SolidImage(320, 200, {255, 255, 255});
        run.Desktop(desktop);
        run.script = {"wait 2000"};
        run.Screenshot("shot");
        run.script.push_back("key A");
        harness::RunResult result = run.Run({tail});
        EXPECT_EQ(result.status, 0) << tail << ": " << result.err;
        EXPECT_EQ(vtest::ConvertedRows(run.Shot("shot"), desktop, 320), 200) << tail;
    }
}

// A second saver started while another run holds the lock ends at once with
// 1, in both modes, shows nothing and says why in one line.
TEST(DismissalTest, SecondInstanceEndsAtOnce) {
    for (const char* tail : {"/s", ""}) {
        vtest::SaverRun run;
        int fd = open(run.Path("velkora.lock").c_str(), O_RDWR | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        run.script = {"wait 100", "key Escape"};
        harness::RunResult second = run.Run({tail});
        EXPECT_EQ(second.status, 1) << tail << ": " << second.err;
        EXPECT_TRUE(run.Events().empty()) << tail;
        // The first line is ours; a headless run then names the script lines it did not reach.
        EXPECT_EQ(second.err.rfind("velkora: another velkora is running (it holds the instance lock " +
                                       run.Path("velkora.lock") + ")\n",
                                   0),
                  0u)
            << tail << ": " << second.err;
        close(fd);

        harness::RunResult alone = run.Run({tail});
        EXPECT_EQ(alone.status, 0) << tail << ": " << alone.err;
    }
}

// The pointer goes as soon as the saver is up, before any input: in a
// protected run it is gone before the key that brings up the password dialog
// (a key does not hide it). The configuration dialog leaves it alone.
TEST(PointerTest, IsHiddenWhileTheSaverRuns) {
    vtest::SaverRun run;
    run.Screen(640, 480, 256);
    run.ControlIni("[Screen Saver.Stereogram]\nPWProtected=1\n[ScreenSaver]\nPassword=" + vtest::ScrambledForm("x") +
                   "\n");
    run.script = {"wait 2000", "key A", "wait 200", "type x", "key Enter"};
    harness::RunResult saver = run.Run({"/s"});
    EXPECT_EQ(saver.status, 0) << saver.err;
    std::vector<std::string> events = run.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "cursor hidden");
    EXPECT_EQ(events.at(1), "dialog DLG_ENTERPASSWORD");

    vtest::SaverRun config;
    config.script = {"wait 300", "control 2"};
    harness::RunResult dialog = config.Run({"/c"});
    EXPECT_EQ(dialog.status, 0) << dialog.err;
    for (const std::string& e : config.Events()) EXPECT_NE(e, "cursor hidden");
}

// A script that goes on after the saver has ended cannot pass for one that
// ran: the run says which lines never ran and ends with 4.
TEST(DismissalTest, ScriptLinesAfterTheEndMakeTheRunFail) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    run.script = {"wait 500", "key A", "wait 100"};
    run.Screenshot("never");
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.err, "velkora: the program ended before script lines 3 to 4\n");
}

}  // namespace
