// --frames through the program: the frames found from 0 or 1 up to the first
// gap, one output each, and rows whose depth did not change byte-identical
// from frame to frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "depth_scenes.h"
#include "machine.h"
#include "needs.h"
#include "symmetric_files.h"

namespace {

// Writes numbered depth pictures of a moving dome, has velkora-render turn them into stereograms
// in one --frames run, and checks which outputs exist and how their pixels relate. Frame supplies
// the depth and SameRows compares bands of rows between outputs. The parameterised test covers the
// numbering, the gap and the unchanged rows; the others compare a frame with the same picture made
// alone and look for the progress bar on a terminal. The depth files must be complete before the
// run, because the program finds the sequence by looking for them.
constexpr int kWidth = 360;
constexpr int kHeight = 40;

sirds::DepthMap Frame(int index) { return stest::MovingDomeFrame(kWidth, kHeight, index); }

bool SameRows(const sirds::RgbImage& a, const sirds::RgbImage& b, int from, int to) {
    // Compares rows from up to but not including to as one run of pixels, so both pictures must
    // have the same width; to may equal the height.
    return std::equal(a.Row(from), a.Row(to), b.Row(from));
}

// The patterns are printf formats, used here to name files and handed to the program unexpanded.
// firstOut is spelled out, so that one name is checked without snprintf.
struct NumberingCase {
    const char* name;
    const char* depthPattern;
    const char* outPattern;
    int first;
    const char* firstOut;  // the first output's name
};

// GoogleTest finds this by its name and prints the case's name in place of its bytes.
void PrintTo(const NumberingCase& c, std::ostream* os) { *os << c.name; }

class FramesTest : public testing::TestWithParam<NumberingCase> {};

TEST_P(FramesTest, UnchangedRowsKeepTheirDots) {
    const NumberingCase& c = GetParam();
    const std::string dir = harness::MakeTempDir();
    char name[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, c.depthPattern, c.first + i);  // the test's own fixed patterns
        vtest::WriteDepth(dir + "/" + name, Frame(i));
    }
    // With first at 1 the files are 1, 2, 3 and 5; number 4 is the gap that must end the sequence.
    std::snprintf(name, sizeof name, c.depthPattern, c.first + 4);  // after a gap: not part of the sequence
    vtest::WriteDepth(dir + "/" + name, Frame(4));
    harness::RunResult run = vtest::RenderSymmetric(
        {"--seed", "21", "--frames", dir + "/" + c.depthPattern, dir + "/" + c.outPattern});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");  // no progress bar where standard error is no terminal
    EXPECT_TRUE(std::filesystem::exists(dir + "/" + c.firstOut));
    std::vector<sirds::RgbImage> frames;
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, c.outPattern, c.first + i);
        frames.push_back(vtest::ReadColours(dir + "/" + name));
    }
    // Neither the missing number nor the one behind the gap may have an output.
    for (int n : {c.first + 3, c.first + 4}) {
        std::snprintf(name, sizeof name, c.outPattern, n);
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + name)) << name;
    }
    // The upper half, rows 0 to 19, must match frame 0, and the lower half must differ from the
    // frame before. Without the second check, three identical pictures would pass.
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(SameRows(frames[0], frames[i], 0, kHeight / 2)) << "frame " << i;
        EXPECT_FALSE(SameRows(frames[i - 1], frames[i], kHeight / 2, kHeight)) << "frame " << i;
    }
}

TEST(FramesSingleTest, EachFrameIsThePictureMadeAlone) {
    const std::string dir = harness::MakeTempDir();
    for (int i = 0; i < 2; ++i) vtest::WriteDepth(dir + "/d" + std::to_string(i) + ".png", Frame(i));
    ASSERT_EQ(vtest::RenderSymmetric({"--seed", "3", "--frames", dir + "/d%d.png", dir + "/o%d.png"}).status, 0);
    ASSERT_EQ(vtest::RenderSymmetric({"--seed", "3"}, dir + "/d1.png", dir + "/alone.png").status, 0);
    // Frame 1 is the one compared, since anything carried over from frame 0, such as a random
    // sequence that runs on, would show in it.
    EXPECT_EQ(vtest::ReadColours(dir + "/o1.png").pixels, vtest::ReadColours(dir + "/alone.png").pixels);
}

// On a terminal (script(1) gives the program one) the bar counts the frames.
TEST(FramesProgressTest, ABarOnATerminal) {
    VTEST_NEEDS_PROGRAMS("script");
    const std::string dir = harness::MakeTempDir();
    // Numbered from 1 with no d0.png, so the sequence has to be found from its second possible
    // start.
    for (int i = 1; i <= 3; ++i) vtest::WriteDepth(dir + "/d" + std::to_string(i) + ".png", Frame(i));
    const std::string command = harness::ProgramPath("velkora-render") + " --method symmetric --seed 2 --frames " +
                                dir + "/d%d.png " + dir + "/o%d.png";
    // -e hands on the command's exit status, which the next check relies on; -c takes the command
    // as a single string. What the program writes to the terminal arrives in run.out, and the
    // typescript goes to /dev/null.
    harness::RunResult run = harness::RunProgram(harness::FindProgram("script"), {"-qefc", command, "/dev/null"}, {});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("frames ["), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("] 3/3"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/o3.png"));
}

// The cases vary the start, the padding and the output format; in the last one depth-2.png becomes
// frame002.png. The names become parts of test names, so they must be unique and free of spaces
// and dashes.
INSTANTIATE_TEST_SUITE_P(
    Numbering, FramesTest,
    testing::Values(NumberingCase{"FromOnePadded", "depth-%04d.png", "out-%04d.png", 1, "out-0001.png"},
                    NumberingCase{"FromZero", "d%d.png", "o%d.bmp", 0, "o0.bmp"},
                    NumberingCase{"PaddedDifferently", "depth-%d.png", "frame%03d.png", 1, "frame001.png"}),
    [](const testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

}  // namespace
