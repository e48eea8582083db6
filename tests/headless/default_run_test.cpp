// default_run_test.cpp — velkora run headless without a script, as a new user
// without a display runs it: it writes what it shows, says where, and ends.
#include <gtest/gtest.h>

#include "depth_pictures.h"
#include "saver_run.h"
#include "stereogram_check.h"

namespace vtest {
namespace {

struct ModeCase {
    const char* commandLine;  // empty: no argument
    const char* mode;
    bool saver;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.mode; }

class DefaultRun : public testing::TestWithParam<ModeCase> {};

TEST_P(DefaultRun, ShowsWhatTheProgramMakesAndEnds) {
    SaverRun run;
    run.Screen(640, 480, 256);
    plat::RgbImage desktop = ReliefPicture(640, 480);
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
    if (GetParam().saver) {
        // The whole first sweep, and a true stereogram of the desktop.
        EXPECT_EQ(ConvertedRows(shot, desktop, 640), 480);
        StereogramCheck check = CheckStereogram(LevelsOf(desktop, LevelsOn256Colours()), shot, 640);
        EXPECT_TRUE(check.ok) << check.failure;
    } else {
        EXPECT_NE(shot.pixels, desktop.pixels) << "the screen shows the dialog";
        EXPECT_EQ(run.Events().front(), "dialog DLG_SCRNSAVECONFIGURE");
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DefaultRun,
                         testing::Values(ModeCase{"/s", "saver", true}, ModeCase{"", "configuration", false}));

}  // namespace
}  // namespace vtest
