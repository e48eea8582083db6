// default_run_test.cpp — velkora run headless without a script, as a new user
// without a display runs it: it writes what it shows, says where, and ends.
#include <gtest/gtest.h>

#include "image/image_io.h"
#include "saver_run.h"

namespace vtest {
namespace {

struct ModeCase {
    const char* commandLine;  // empty: no argument
    const char* mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }

class DefaultRun : public testing::TestWithParam<ModeCase> {};

TEST_P(DefaultRun, ShowsWhatTheProgramMakesAndEnds) {
    SaverRun run;
    run.Screen(640, 480, 256);
    plat::RgbImage desktop{640, 480, std::vector<plat::Rgb>(640 * 480, plat::Rgb{0x80, 0x80, 0x80})};
    run.Desktop(desktop);
    run.env["VELKORA_SCREENSHOT"] = run.Path("screen.png");
    std::vector<std::string> args;
    if (*GetParam().commandLine) args.push_back(GetParam().commandLine);
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), args, run.env);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "velkora: the screen is in " + run.Path("screen.png") + "\n");
    plat::RgbImage shot = run.Shot("screen");
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    EXPECT_NE(shot.pixels, desktop.pixels) << "the screen shows the stereogram or the dialog";
}

INSTANTIATE_TEST_SUITE_P(Modes, DefaultRun,
                         testing::Values(ModeCase{"/s", "saver"}, ModeCase{"", "configuration"}));

}  // namespace
}  // namespace vtest
