// saver_options_test.cpp — the saver's settings given as options: a run with
// them shows what a run with the same settings in CONTROL.INI shows, the file
// is left as it was, and bad values are refused before anything starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "depth_pictures.h"
#include "image/bmp_write.h"
#include "run_program.h"
#include "saver_run.h"

namespace vtest {
namespace {

// Runs velkora as a separate process and judges it by its screenshot, messages, exit status and
// the files it leaves. SweepRun prepares the screen, desktop, clock, CONTROL.INI and script, and
// Sweep then starts the program and returns the picture, so all input must be in place before
// Sweep is called. The equivalence cases make two such runs, one set up by options and one by the
// file, and compare the pixels. The refusal and display mode tests need no picture and look at
// errors and events instead.
constexpr const char* kSaver = "[Screen Saver.Stereogram]\n";

// A headless saver run at a fixed clock, so that two runs with the same
// settings draw the same picture; its screen after the first sweep.
struct SweepRun {
    SaverRun run;
    explicit SweepRun(const std::string& controlIni) {
        run.Screen(320, 200, 256);
        run.env["VELKORA_CLOCK_START"] = "4242";
        run.Desktop(ReliefPicture(320, 200));
        // Empty text writes no file at all, which lets a test check afterwards that the run did
        // not create one.
        if (!controlIni.empty()) run.ControlIni(controlIni);
        run.script = {"wait 3000"};
        // The script is played in order, so the screenshot has to be queued after the wait and
        // before the mouse movement, which ends a screen saver.
        run.Screenshot("shot");
        run.script.push_back("move 5 5");
    }
    plat::RgbImage Sweep(const std::vector<std::string>& args) {
        harness::RunResult result = run.Run(args);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is
        // recorded here and the screenshot is still read.
        EXPECT_EQ(result.status, 0) << result.err;
        return run.Shot("shot");
    }
};

// A 64 x 48 bitmap with a bright square: a depth source of its own.
std::string WriteBitmap(const SaverRun& run) {
    // Index 0 is the black background and index 1 the white square, which fills columns 16 to 47
    // and rows 12 to 35: 32 x 24 pixels in the middle of the bitmap.
    std::vector<uint8_t> indices(64 * 48, 0);
    for (int y = 12; y < 36; ++y)
        for (int x = 16; x < 48; ++x) indices[static_cast<size_t>(y) * 64 + x] = 1;
    std::vector<plat::Rgb> palette(256, plat::Rgb{0, 0, 0});
    palette[1] = plat::Rgb{255, 255, 255};
    const std::string path = run.Path("square.bmp");
    harness::WriteFile(path, plat::Bmp8(64, 48, palette, indices));
    return path;
}

// The options run starts from before and is given args; the comparison run is given settings and
// only /s. The word BITMAP in args or settings stands for a path that is not known until the run
// has its directory.
struct EquivalentCase {
    const char* name;
    std::string before;  // CONTROL.INI of both runs ("" for none)
    std::vector<std::string> args;
    std::string settings;  // what CONTROL.INI says for the same picture
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of
// EquivalentCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const EquivalentCase& c, std::ostream* os) { *os << c.name; }

class SettingsOptions : public testing::TestWithParam<EquivalentCase> {};

TEST_P(SettingsOptions, ShowWhatTheSameSettingsInTheFileShowAndWriteNothing) {
    const EquivalentCase& c = GetParam();
    SweepRun withOptions(c.before);
    std::vector<std::string> args = c.args;
    // Only an argument that is exactly BITMAP is replaced, so the option --bitmap is left as it
    // is.
    for (std::string& a : args) {
        if (a == "BITMAP") a = WriteBitmap(withOptions.run);
    }
    const plat::RgbImage optioned = withOptions.Sweep(args);

    std::string settings = c.settings;
    // This run starts without a file because its settings may name the bitmap, whose path exists
    // only once the run does. The real CONTROL.INI is written below, before the sweep.
    SweepRun withFile("");
    const std::string bitmap = WriteBitmap(withFile.run);
    for (size_t at = settings.find("BITMAP"); at != std::string::npos; at = settings.find("BITMAP"))
        settings.replace(at, 6, bitmap);
    withFile.run.ControlIni(settings);
    // Comparing inside EXPECT_TRUE makes a failure print the short message instead of pixel
    // values.
    EXPECT_TRUE(withFile.Sweep({"/s"}).pixels == optioned.pixels) << "the pictures differ";
    // Writing nothing means two things: a file that was absent stays absent, and one that was
    // there keeps its exact text.
    if (c.before.empty()) {
        EXPECT_FALSE(std::filesystem::exists(withOptions.run.Path("CONTROL.INI")));
    } else {
        EXPECT_EQ(withOptions.run.ControlIniText(), c.before);
    }
}

// Cases with a before text show that an option beats the file: NoReverse starts from Reverse=1 and
// must draw what an empty CONTROL.INI draws. One option may stand for several keys, as "--pattern
// 5" does for Pattern=1, Default=0 and Tile=5 in two sections. kSaver is wrapped in std::string
// because two C strings cannot be joined with +.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOptions,
    testing::Values(
        EquivalentCase{"Reverse", "", {"--reverse"}, std::string(kSaver) + "Reverse=1\n"},
        EquivalentCase{"NoReverse", std::string(kSaver) + "Reverse=1\n", {"--no-reverse", "/s"}, ""},
        EquivalentCase{"RandomDots", "", {"--pattern", "random"}, std::string(kSaver) + "Random=1\nDefault=0\n"},
        EquivalentCase{"AnyTile", "", {"--pattern=any"}, std::string(kSaver) + "Pattern=1\nDefault=0\n"},
        EquivalentCase{"OneTile", "", {"--pattern", "5"},
                       std::string(kSaver) + "Pattern=1\nDefault=0\n[Velkora]\nTile=5\n"},
        EquivalentCase{"DefaultDots", std::string(kSaver) + "Random=1\nDefault=0\n", {"--pattern", "default"}, ""},
        EquivalentCase{"Bitmap",
                       "",
                       {"--source", "bitmap", "--bitmap", "BITMAP", "--magnify", "--aspect"},
                       std::string(kSaver) + "UseDeskTop=0\nUseBitMap=1\nBitMap=BITMAP\nMagnify=1\nAspect=1\n"},
        EquivalentCase{"DesktopOverTheFilesBitmap", std::string(kSaver) + "UseDeskTop=0\nUseBitMap=1\n",
                       {"--source", "desktop"}, ""},
        EquivalentCase{"DotSize", "", {"--dot-size", "2"}, "[Velkora]\nDotSize=2\n"},
        EquivalentCase{"Renew", "", {"--renew", "2"}, "[Velkora]\nRenew=2\n"}),
    [](const testing::TestParamInfo<EquivalentCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    // Given without the leading "velkora: ", which the test adds.
    const char* error;  // the first line of standard error
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class BadOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(BadOptions, AreRefusedWithOneLineAndTheUsage) {
    SaverRun run;
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), GetParam().args, run.env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("velkora: ") + GetParam().error);
    // The newline in front requires the usage to start a line of its own after the error.
    EXPECT_NE(r.err.find("\nUsage: velkora"), std::string::npos) << r.err;
    EXPECT_TRUE(run.Events().empty()) << "nothing started";
    EXPECT_FALSE(std::filesystem::exists(run.Path("CONTROL.INI")));
}

// 0 and 8 lie just outside the tiles 1 to 7, once in the joined form and once as a separate
// argument. "-1" is still taken as the value of --renew, so the complaint is about its range and
// not about an unknown option. "0x" has the prefix but no digits. The no- form that works for
// --reverse does not exist for --pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    testing::Values(
        RefusedCase{"TileOutOfRange", {"--pattern", "8"}, "--pattern takes a tile from 1 to 7, any, random or default, not \"8\""},
        RefusedCase{"TileZero", {"--pattern=0"}, "--pattern takes a tile from 1 to 7, any, random or default, not \"0\""},
        RefusedCase{"MissingValue", {"--pattern"}, "--pattern needs a value"},
        RefusedCase{"ValueOfAFlag", {"--reverse=1"}, "--reverse takes no value"},
        RefusedCase{"UnknownSource", {"--source", "file"}, "--source takes desktop, bitmap or either, not \"file\""},
        RefusedCase{"NoSuchBitmap", {"--bitmap", "/nonexistent/x.bmp"},
                    "--bitmap takes a .BMP file that can be read, not \"/nonexistent/x.bmp\""},
        RefusedCase{"DotSizeTooLarge", {"--dot-size", "5"}, "--dot-size takes 0 (from the screen's DPI) to 4, not \"5\""},
        RefusedCase{"NegativeRenew", {"--renew", "-1"}, "--renew takes seconds from 0 (never) to 86400, not \"-1\""},
        RefusedCase{"BadWindowId", {"--window-id", "0x"},
                    "--window-id takes a window id (decimal or 0x hexadecimal), not \"0x\""},
        RefusedCase{"WithTheConfigurationSwitch", {"--reverse", "/c"},
                    "the saver's options run the saver; they cannot go with \"/c\""},
        RefusedCase{"UnknownNoOption", {"--no-pattern"}, "unknown option --no-pattern"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// XScreenSaver's own options run the saver without a Windows switch; without
// a display they are taken and the screen in memory is drawn.
TEST(DisplayModeOptions, RunTheSaverHeadlessToo) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--root"}, {"--window-id", "0x2a00007"}, {"--window-id=12345", "--fps"}, {"--fps", "-s"}}) {
        // A new run for each argument list keeps the events of one from being counted in the next.
        SaverRun run;
        run.script = {"wait 2000", "move 3 3"};
        harness::RunResult r = run.Run(args);
        EXPECT_EQ(r.status, 0) << args.front() << ": " << r.err;
        EXPECT_EQ(run.Events(), std::vector<std::string>{"cursor hidden"}) << args.front() << ": no dialog";
    }
}

// A path given relative to where velkora was started is the same file when
// the saver opens it later.
TEST(DisplayModeOptions, ABitmapPathIsTakenFromTheCurrentDirectory) {
    SweepRun relative("");
    WriteBitmap(relative.run);
    // The environment is copied after SweepRun has set the screen, desktop and clock. The script
    // goes in directly as VELKORA_SCRIPT because the program is started with RunProgram, not
    // through the run's own Run.
    std::map<std::string, std::string> env = relative.run.env;
    env["VELKORA_SCRIPT"] = "wait 3000; move 4 4";
    // The last argument makes the run's directory the current one, so the bare name "square.bmp"
    // leads to the bitmap written above.
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"),
                                               {"--source=bitmap", "--bitmap", "square.bmp"}, env, 60, relative.run.dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(relative.run.Events(), std::vector<std::string>{"cursor hidden"}) << "no message box: the file was found";
}

}  // namespace
}  // namespace vtest
