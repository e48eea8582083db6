// command_line_test.cpp — velkora's command line as a Linux user tries it:
// --help and --version answer and exit, an unknown long option is refused
// with the usage, and the Windows switches keep their meaning.
#include <gtest/gtest.h>

#include "run_program.h"
#include "saver_run.h"

namespace vtest {
namespace {

struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* outStart;  // what standard output begins with
    const char* errStart;  // what standard error begins with
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class LongOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(LongOptions, AnswerWithoutStartingTheSaver) {
    SaverRun run;
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), GetParam().args, run.env);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_EQ(r.out.rfind(GetParam().outStart, 0), 0u) << r.out;
    EXPECT_EQ(r.err.rfind(GetParam().errStart, 0), 0u) << r.err;
    EXPECT_TRUE(run.Events().empty()) << "no dialog was opened";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LongOptions,
    testing::Values(OptionCase{"Help", {"--help"}, 0, "Usage: velkora", ""},
                    OptionCase{"ShortHelp", {"-h"}, 0, "Usage: velkora", ""},
                    OptionCase{"HelpAfterASwitch", {"/s", "--help"}, 0, "Usage: velkora", ""},
                    OptionCase{"Version", {"--version"}, 0, "velkora 1.01\n", ""},
                    OptionCase{"Unknown", {"--fullscreen"}, 2, "",
                               "velkora: unknown option --fullscreen\nUsage: velkora"}),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(LongOptions, HelpNamesTheSwitchesTheSettingsAndTheEnvironment) {
    SaverRun run;
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), {"--help"}, run.env);
    for (const char* part : {"/s", "/c", "CONTROL.INI", "XDG_CONFIG_HOME", "VELKORA_BACKEND", "DISPLAY", "[Velkora]",
                             "FullWidth=1", "Monitors=1", "DotSize=0", "Renew=0", "VELKORA_MONITORS"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

// A refusal is the error, the synopsis and where to read more: not the
// whole help, which would push the error off the terminal.
TEST(LongOptions, ARefusalIsShort) {
    SaverRun run;
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), {"--fullscreen"}, run.env);
    EXPECT_EQ(r.err,
              "velkora: unknown option --fullscreen\n"
              "Usage: velkora [/s | /c | -h | --help | --version]\n"
              "       velkora [--root | --window-id ID] [--fps] [settings options]\n"
              "Try 'velkora --help' for more.\n");
}

// A single dash is not a long option: "-c" configures as on Windows.
TEST(LongOptions, WindowsSwitchesKeepTheirMeaning) {
    SaverRun run;
    run.script = {"wait 500", "key Escape"};
    harness::RunResult r = run.Run({"-c"});
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(run.Events().empty());
    EXPECT_EQ(run.Events().front(), "dialog DLG_SCRNSAVECONFIGURE");
}

}  // namespace
}  // namespace vtest
