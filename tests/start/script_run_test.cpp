// script_run_test.cpp — how the script ends runs: bad lines, a missing
// control, a program that never ends or ends before the script does; and
// what a screenshot holds.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "app_log.h"

namespace vtest {
namespace {

TEST(ScriptRun, BadLineStopsTheRunBeforeTheProgramStarts) {
    AppRun run;
    run.script = {"wait 10", "# a comment", "wiat 10", "move 1 1"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "velkora: script line 3: unknown command \"wiat\"\n");
    EXPECT_TRUE(run.Log().empty());
}

TEST(ScriptRun, PositionOffTheScreenIsABadLine) {
    AppRun run;
    run.script = {"move 64 0"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("velkora: script line 1: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("64x48"), std::string::npos) << r.err;
}

TEST(ScriptRun, MissingControlStopsTheRunNamingTheLine) {
    AppRun run;
    run.script = {"wait 10", "control 5", "move 1 1"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "velkora: script line 2: the active dialog has no control 5\n");
    for (const AppLogLine& move : Lines(run.Log(), "WM_MOUSEMOVE")) EXPECT_NE(move.text, "WM_MOUSEMOVE 0 0x00010001");
}

TEST(ScriptRun, UnwritableScreenshotStopsTheRunNamingTheLine) {
    AppRun run;
    run.script = {"wait 10", "screenshot " + run.Path("no such folder/shot.png"), "move 1 1"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("velkora: script line 2: cannot write the screenshot: ", 0), 0u) << r.err;
}

TEST(ScriptRun, ProgramThatNeverEndsIsStoppedOnTheVirtualClock) {
    AppRun run;
    run.script = {"wait 10"};
    auto begin = std::chrono::steady_clock::now();
    harness::RunResult r = run.Run();
    auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, "velkora: the program did not end within 60 s after the script\n");
    std::vector<AppLogLine> log = run.Log();
    ASSERT_FALSE(log.empty());
    EXPECT_GE(log.back().tick, 60000u);
    EXPECT_LE(log.back().tick, 60010u);
    // Virtual time: a minute of it must not cost anything like a minute.
    EXPECT_LT(took, std::chrono::seconds(20));
}

struct ColourCase {
    const char* colours;  // VELKORA_COLORS; empty: unset
    const char* caps;     // what GetDeviceCaps says: bits per pixel, palette size
    std::optional<plat::Rgb> shown;  // what RGB(0x12, 0x34, 0x56) shows as, where the format fixes it
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << "colours [" << c.colours << "]"; }

class ScreenFormats : public testing::TestWithParam<ColourCase> {};

TEST_P(ScreenFormats, ScreenshotHasTheScreenSizeAndFormat) {
    const ColourCase& c = GetParam();
    AppRun run;
    run.env["VELKORA_SCREEN"] = "80x60";
    if (*c.colours) {
        run.env["VELKORA_COLORS"] = c.colours;
    } else {
        run.env.erase("VELKORA_COLORS");
    }
    run.script = {"wait 100"};
    run.Screenshot("shot");
    run.script.push_back("move 1 1");
    harness::RunResult r = run.Run();
    ASSERT_EQ(r.status, 7) << r.err;
    EXPECT_EQ(Lines(run.Log(), "caps").at(0).text, std::string("caps ") + c.caps + " 80x60");
    plat::RgbImage shot = run.Shot("shot");
    ASSERT_EQ(shot.width, 80);
    ASSERT_EQ(shot.height, 60);
    plat::Rgb middle = shot.pixels[30 * 80 + 40];
    if (c.shown) {
        EXPECT_EQ(middle, *c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ScreenFormats,
                         testing::Values(ColourCase{"", "8 256", std::nullopt},
                                         ColourCase{"256", "8 256", std::nullopt},
                                         ColourCase{"16", "4 0", plat::Rgb{0x00, 0x00, 0x80}},
                                         ColourCase{"24", "24 0", plat::Rgb{0x12, 0x34, 0x56}}));

TEST(ScriptRun, HandleReportIsPrintedWhenAskedFor) {
    AppRun run;
    run.env["VELKORA_HANDLE_REPORT"] = "1";
    run.script = {"wait 10", "move 1 1"};
    harness::RunResult r = run.Run();
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.err.rfind("velkora: live handles: ", 0), 0u) << r.err;
}

// A program that ends before the script's last commands says which never
// ran; its own status, when not 0, stays (a saver that ends with 0 there ends
// the run with 4, see the saver's tests). Comments are no commands.
TEST(ScriptRun, LinesThatNeverRanAreNamed) {
    struct Case {
        std::vector<std::string> script;
        std::string err;
    };
    for (const Case& c : {Case{{"wait 10", "move 1 1", "wait 10"}, "velkora: the program ended before script line 3\n"},
                          Case{{"move 1 1", "# after the end", "key Escape", "", "wait 5"},
                               "velkora: the program ended before script lines 3 to 5\n"},
                          Case{{"wait 10", "move 1 1", "# a comment after the last command"}, ""}}) {
        AppRun run;
        run.script = c.script;
        harness::RunResult r = run.Run();
        EXPECT_EQ(r.status, 7) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
}  // namespace vtest
