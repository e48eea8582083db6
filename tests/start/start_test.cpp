// start_test.cpp — the start of a run: the environment, the default script of
// a headless run without one, and the second instance.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "app_log.h"

namespace vtest {
namespace {

// One command line and the end it must lead to. The runs differ in mode alone: 5000 ms and a mouse
// move for the saver switch, 1000 ms and Escape for anything else, even " /s", whose leading blank
// puts the "s" third.
struct DefaultScriptCase {
    const char* commandLine;
    int status;       // 7: ended by the mouse move, 8: by Escape
    uint32_t endTick;
};

void PrintTo(const DefaultScriptCase& c, std::ostream* os) { *os << "command line [" << c.commandLine << "]"; }

class DefaultScript : public testing::TestWithParam<DefaultScriptCase> {};

TEST_P(DefaultScript, WritesTheScreenSaysWhereAndEndsAsTheModeExpects) {
    const DefaultScriptCase& c = GetParam();
    AppRun run;
    run.env["VELKORA_SCREENSHOT"] = run.Path("screen.png");
    std::vector<std::string> args;
    // An empty command line is passed as no argument at all, not as one empty argument.
    if (*c.commandLine) args.push_back(c.commandLine);
    harness::RunResult r = run.RunWithDefaultScript(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, "velkora: the screen is in " + run.Path("screen.png") + "\n");
    EXPECT_EQ(run.Shot("screen").width, 64);
    std::vector<AppLogLine> log = run.Log();
    ASSERT_FALSE(log.empty());
    // The window's last messages are logged while it is destroyed, so the final line carries the
    // tick at which the input ended the program.
    EXPECT_EQ(log.back().tick, c.endTick);
    if (c.status == 7) {
        // The low word is x, the high word y: 0x00180021 is (33, 24), one pixel right of (32, 24),
        // the middle of the 64x48 screen where the mouse stood at WM_CREATE. A single pixel is
        // enough to end with 7.
        EXPECT_EQ(Lines(log, "WM_MOUSEMOVE").back().text, "WM_MOUSEMOVE 0 0x00180021");
    }
}

// The switch rule: "s" or "S" first, or second after "/" or "-".
INSTANTIATE_TEST_SUITE_P(CommandLines, DefaultScript,
                         testing::Values(DefaultScriptCase{"/s", 7, 5000}, DefaultScriptCase{"-S", 7, 5000},
                                         DefaultScriptCase{"s", 7, 5000}, DefaultScriptCase{"", 8, 1000},
                                         DefaultScriptCase{"/c", 8, 1000}, DefaultScriptCase{" /s", 8, 1000},
                                         DefaultScriptCase{"/", 8, 1000}));

struct BadSetting {
    const char* variable;
    const char* value;
    int status;
    // May be empty where the wording depends on the machine; then just the "velkora: " prefix is
    // checked.
    const char* says;  // the start of the message after "velkora: "
};

void PrintTo(const BadSetting& c, std::ostream* os) { *os << c.variable << "=" << c.value; }

class BadSettings : public testing::TestWithParam<BadSetting> {};

TEST_P(BadSettings, StopTheRunBeforeTheProgramStarts) {
    const BadSetting& c = GetParam();
    AppRun run;
    // A valid script, so that the setting under test is the one thing that can stop the run.
    run.script = {"move 1 1"};
    run.env[c.variable] = c.value;
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.rfind(std::string("velkora: ") + c.says, 0), 0u) << r.err;
    // The first line break must be the last character. An empty err would pass here, as npos
    // equals 0 - 1 in size_t, but it fails the prefix check before.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    // The program logs its "start" line before anything else, so an empty log shows that it was
    // never entered.
    EXPECT_TRUE(run.Log().empty());
}

// The sizes miss by one on either side: 15 is too narrow and 8193 too high, while 8192x16 is
// accepted below. 4294967296 is 2^32, one more than a 32-bit tick count holds.
INSTANTIATE_TEST_SUITE_P(
    Environment, BadSettings,
    testing::Values(BadSetting{"VELKORA_BACKEND", "vnc", 2, "VELKORA_BACKEND must be headless, x11 or wayland, not \"vnc\""},
                    BadSetting{"VELKORA_COLORS", "15", 2, "VELKORA_COLORS must be 256, 16 or 24"},
                    BadSetting{"VELKORA_SCREEN", "15x100", 2, "VELKORA_SCREEN must be WIDTHxHEIGHT"},
                    BadSetting{"VELKORA_SCREEN", "100x8193", 2, "VELKORA_SCREEN must be WIDTHxHEIGHT"},
                    BadSetting{"VELKORA_SCREEN", "640", 2, "VELKORA_SCREEN must be WIDTHxHEIGHT"},
                    BadSetting{"VELKORA_SCREEN", "64x48x2", 2, "VELKORA_SCREEN must be WIDTHxHEIGHT"},
                    BadSetting{"VELKORA_SCREEN", "99999999999x48", 2, "VELKORA_SCREEN must be WIDTHxHEIGHT"},
                    BadSetting{"VELKORA_TICK_MS", "0", 2, "VELKORA_TICK_MS must be"},
                    BadSetting{"VELKORA_CLOCK_START", "-1", 2, "VELKORA_CLOCK_START must be"},
                    BadSetting{"VELKORA_CLOCK_START", "4294967296", 2, "VELKORA_CLOCK_START must be"},
                    BadSetting{"VELKORA_DESKTOP", "/nonexistent/desk.png", 2, "cannot use /nonexistent/desk.png"},
                    // no $DISPLAY in the test's environment, or no X11 back end built
                    BadSetting{"VELKORA_BACKEND", "x11", 1, ""}));

// Both limits at once, the largest width and the smallest height. Positions count from 0, so
// (8191, 15) is the last pixel still on the screen.
TEST(Start, ScreenSizeFromTheEnvironment) {
    AppRun run;
    run.env["VELKORA_SCREEN"] = "8192x16";
    run.script = {"move 8191 15"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 7) << r.err;
    EXPECT_EQ(Lines(run.Log(), "caps").at(0).text, "caps 8 256 8192x16");
}

TEST(Start, ScriptCanBeGivenInline) {
    AppRun run;
    run.env["VELKORA_SCRIPT"] = "wait 20;move 2 2";
    // Runs the program directly with run.env and leaves run.script unset, so the commands come
    // from the variable, split at the semicolon.
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("platform-app"), {}, run.env);
    EXPECT_EQ(r.status, 7) << r.err;
    EXPECT_EQ(Lines(run.Log(), "WM_MOUSEMOVE").back().tick, 20u);
}

// The two blanks inside the second argument must survive, as the tail is joined and not split
// again.
TEST(Start, CommandTailIsTheArgumentsJoinedByBlanks) {
    AppRun run;
    run.script = {"move 1 1"};
    ASSERT_EQ(run.SaverRun::Run({"/s", "two  words", "x"}, "platform-app").status, 7);
    EXPECT_EQ(run.Log().at(0).text, "start 0 [/s two  words x]");
}

// Reads the log anew on each call, so it can poll a program that is still running; the program
// flushes after every line.
bool Logged(const AppRun& run, const std::string& message) { return !Lines(run.Log(), message).empty(); }

// The first run holds the instance while it waits for the file "go".
TEST(Start, SecondInstanceSeesThePreviousOne) {
    AppRun first;
    first.script = {"move 1 1"};
    // Run blocks until the program ends, hence the thread. It uses first by reference: firstRun is
    // declared later and so destroyed earlier, and its destructor waits for the thread, even when
    // an ASSERT leaves the test.
    std::future<harness::RunResult> firstRun =
        std::async(std::launch::async, [&] { return first.Run({"hold", first.Path("go")}); });
    // Waits at most 1000 * 10 ms = 10 s of real time, within the 20 s for which the program holds.
    for (int i = 0; i < 1000 && !Logged(first, "start"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Logged(first, "start 0"));

    AppRun second;
    // Both runs share one Windows directory and home, while second keeps a log of its own.
    second.env["VELKORA_WINDIR"] = first.dir;
    second.env["HOME"] = first.dir;
    second.script = {"move 1 1"};
    harness::RunResult r = second.Run();
    // Released only after the second run has returned, so that the first is alive throughout it.
    // An empty file will do, since the program just checks that it exists.
    harness::WriteFile(first.Path("go"), "");
    // RunApp returns 1 before it opens a window, so the script's move never runs; a status other
    // than 0 stays as it is.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(second.Log().at(0).text, "start 1 []");

    harness::RunResult f = firstRun.get();
    // Once released, the first instance opens its window and ends by its own script's mouse move,
    // undisturbed by the second.
    EXPECT_EQ(f.status, 7) << f.err;
    EXPECT_TRUE(Logged(first, "released"));
}

}  // namespace
}  // namespace vtest
