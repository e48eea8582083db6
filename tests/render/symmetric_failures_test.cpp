// Bad input to the symmetric method, the decoder and frame sequences: one
// line on standard error naming the option at fault, status 2, nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "depth_scenes.h"
#include "symmetric_files.h"

namespace {

// Runs velkora-render on rows of wrong options, frame patterns and decoder arguments, and checks
// that each is refused with a single line and no new file. Each case gets its own freshly filled
// directory, and the "@" names in its row are turned into paths there just before the run. The
// directory's entries are counted after filling and again after the run, so an output under
// whatever name shows up. The expected status is the same for all rows and so is not a field.
struct FailureCase {
    const char* name;
    std::vector<std::string> args;  // "@name" is the file name in the test's directory
    const char* message;            // part of the line on standard error
};

// Must stay in the namespace of FailureCase, where GoogleTest finds it by the type of its
// argument.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Files the cases name: a depth map, a frame of a sequence, a text file.
std::string FilledDirectory() {
    const std::string dir = harness::MakeTempDir();
    // The width of 300 matters: the rows with eyes too wide count on it, and one expected message
    // quotes it.
    vtest::WriteDepth(dir + "/depth.png", stest::Dome(300, 20));
    // Gives the patterns with frame-%d.png a first frame, so that those rows are refused for the
    // fault they name and not because no frame was found.
    vtest::WriteDepth(dir + "/frame-1.png", stest::Dome(300, 20));
    // A file that can be opened but not decoded, unlike none.png, which a row names precisely
    // because it does not exist.
    harness::WriteFile(dir + "/notes.txt", "not a picture\n");
    return dir;
}

class SymmetricFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(SymmetricFailureTest, SaysWhyAndWritesNothing) {
    const FailureCase& c = GetParam();
    const std::string dir = FilledDirectory();
    const auto before = std::distance(std::filesystem::directory_iterator(dir), {});
    std::vector<std::string> args;
    // "@depth.png" becomes the directory, a slash and "depth.png"; other arguments pass unchanged.
    // Only the first character is looked at, so a file must be an argument of its own and cannot
    // follow an equals sign. An empty argument is allowed, since index 0 of an empty string reads
    // as a null character.
    for (const std::string& arg : c.args) args.push_back(arg[0] == '@' ? dir + "/" + arg.substr(1) : arg);
    harness::RunResult result = harness::RunProgram(harness::ProgramPath("velkora-render"), args, {});
    EXPECT_EQ(result.status, 2) << result.err;
    // Matches only at position 0, so nothing may be printed before the program's name.
    EXPECT_EQ(result.err.rfind("velkora-render: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // Counts line ends, so a second line fails the test and so does a message without its newline.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Standard output can carry a picture, so a refused run must leave it empty.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), before);
}

// Joined with an equals sign, while the UnknownMethod row gives the name as a separate word, so
// both spellings are parsed.
const std::string kSymmetric = "--method=symmetric";

// The eye rows rest on a sum: 100 mm at 96 dots per inch is 100 / 25.4 * 96, about 378 pixels,
// more than the 300 of the picture. The pattern rows vary the one plain %d a frame name needs:
// none, two, an added %s or %n, a doubled percent sign, a padded width and %x. Zero and negative
// --dpi expect different messages, so they are separate rows. The decoder rows also cover options
// that belong to another mode. Expected texts are parts of the line, some just the option's name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SymmetricFailureTest,
    testing::Values(
        FailureCase{"OversampleNine", {kSymmetric, "--oversample", "9", "@depth.png", "@out.png"},
                    "--oversample must be from 1 to 8, not 9"},
        FailureCase{"OversampleZero", {kSymmetric, "--oversample=0", "@depth.png", "@out.png"}, "--oversample"},
        FailureCase{"DpiZero", {kSymmetric, "--dpi", "0", "@depth.png", "@out.png"}, "--dpi must be a positive number"},
        FailureCase{"DpiNegative", {kSymmetric, "--dpi", "-96", "@depth.png", "@out.png"}, "--dpi must be a number"},
        FailureCase{"EyesWiderThanThePicture", {kSymmetric, "--eye-mm", "100", "@depth.png", "@out.png"},
                    "--eye-mm 100 at --dpi 96 gives an eye separation of 378 pixels, wider than the picture (300"},
        FailureCase{"DepthOfFieldAboveOne", {kSymmetric, "--depth-of-field", "1.5", "@depth.png", "@out.png"},
                    "--depth-of-field must be more than 0 and at most 1"},
        FailureCase{"TextureNotAPicture", {kSymmetric, "--texture", "@notes.txt", "@depth.png", "@out.png"},
                    "--texture"},
        FailureCase{"TextureMissing", {kSymmetric, "--texture", "@none.png", "@depth.png", "@out.png"}, "--texture"},
        FailureCase{"UnknownDots", {kSymmetric, "--dots", "purple", "@depth.png", "@out.png"},
                    "--dots must be colour, grey or bw"},
        FailureCase{"UnknownMethod", {"--method", "spiral", "@depth.png", "@out.png"},
                    "--method must be classic or symmetric"},
        FailureCase{"ClassicOptionWithSymmetric", {kSymmetric, "--tile", "2", "@depth.png", "@out.png"},
                    "--tile is an option of --method classic"},
        FailureCase{"SymmetricOptionWithClassic", {"--guide-dots", "@depth.png", "@out.png"},
                    "--guide-dots is an option of --method symmetric"},
        FailureCase{"FramesWithoutConversion", {kSymmetric, "--frames", "@frame.png", "@out-%d.png"}, "--frames"},
        FailureCase{"FramesWithTwoConversions", {kSymmetric, "--frames", "@frame-%d-%d.png", "@out-%d.png"},
                    "--frames"},
        FailureCase{"FramesWithAStringConversion", {kSymmetric, "--frames", "@frame-%d.png", "@out-%d%s.png"},
                    "--frames"},
        FailureCase{"FramesWritingThroughPrintf", {kSymmetric, "--frames", "@frame-%d%n.png", "@out-%d.png"},
                    "--frames"},
        FailureCase{"FramesWithPercentSign", {kSymmetric, "--frames", "@frame-%d.png", "@100%%-%d.png"}, "--frames"},
        FailureCase{"FramesWithSpacePadding", {kSymmetric, "--frames", "@frame-%4d.png", "@out-%d.png"}, "--frames"},
        FailureCase{"FramesWithHex", {kSymmetric, "--frames", "@frame-%x.png", "@out-%d.png"}, "--frames"},
        FailureCase{"FramesWithoutFirstFrame", {kSymmetric, "--frames", "@none-%d.png", "@out-%d.png"},
                    "--frames: there is no first frame"},
        FailureCase{"FramesOverTheirOwnDepths", {kSymmetric, "--frames", "@frame-%d.png", "@frame-%d.png"},
                    "would overwrite a depth picture"},
        FailureCase{"FramesOutputFormat", {kSymmetric, "--frames", "@frame-%d.png", "@out-%d.jpg"},
                    "--frames: OUTS must end in .png or .bmp"},
        FailureCase{"FramesEyesWiderThanThePicture",
                    {kSymmetric, "--eye-mm", "100", "--frames", "@frame-%d.png", "@out-%d.png"}, "--eye-mm"},
        FailureCase{"DecodeWithoutOutput", {"--decode", "@depth.png"}, "--decode needs -o DEPTH"},
        FailureCase{"DecodeNotAPicture", {"--decode", "@notes.txt", "-o", "@out.png"}, "notes.txt"},
        FailureCase{"DecodeWithDots", {"--decode", "@depth.png", "--dots", "bw", "-o", "@out.png"},
                    "--dots has no use with --decode"},
        FailureCase{"DecodeClassicWithDpi", {"--decode", "@depth.png", "--dpi", "72", "-o", "@out.png"},
                    "--dpi is an option of --method symmetric"},
        FailureCase{"DecodeEyesWiderThanThePicture",
                    {"--decode", "@depth.png", kSymmetric, "--eye-mm", "100", "-o", "@out.png"}, "--eye-mm"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
