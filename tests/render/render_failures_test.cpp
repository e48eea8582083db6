// What velkora-render says about bad input: one line on standard error, the
// documented status, and no output file (nor a temporary one) left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "image/bmp_write.h"
#include "render_run.h"

namespace {

// Runs velkora-render once for each row of a table of bad inputs and arguments, and checks the
// exit status, the message and the directory left behind. The small builders first make a
// well-formed picture and then cut it or patch a few header bytes, so each refusal has one known
// cause. The table joins those bytes to file names, options and the expected message. The
// parameterised test writes the file, counts the directory's entries, runs the program and counts
// them again. Two tests outside the table cover a missing argument and the two options that only
// print text.
struct FailureCase {
    const char* name;
    std::string depthBytes;          // written as depth.<ext>; empty name part: not written
    const char* depthName;           // the DEPTH argument, relative to the test directory
    std::vector<std::string> args;   // before DEPTH
    const char* out;                 // OUT, relative to the test directory
    const char* message;             // part of the line on standard error
    int status;
};

// The picture goes through a file because WritePng takes a path. The bytes come back as a string,
// so callers can cut or patch them.
std::string Png(int width, int height) {
    std::string dir = harness::MakeTempDir();
    vtest::WritePng(dir + "/p.png", vtest::GreyRelief(width, height));
    return harness::ReadFile(dir + "/p.png");
}

// A PNG header announcing a huge picture (the checksum is not looked at first).
std::string HugePng() {
    std::string png = Png(32, 32);
    // In a PNG the 8-byte signature and the 8 bytes of chunk length and type come first, so the
    // width is at byte 16 and the height at byte 20, both high byte first: 00 01 86 A0 is 100000.
    // The literal begins with a zero byte, so its length of 4 must be given or the string would be
    // empty.
    for (int i : {16, 20}) png.replace(static_cast<size_t>(i), 4, std::string("\x00\x01\x86\xA0", 4));
    return png;
}

std::string CutBitmap() {
    // Dropping the last 10 bytes leaves the headers whole, still announcing 32 x 32, but fewer
    // than the 1024 pixel bytes that size needs.
    std::string bmp = plat::Bmp8(32, 32, {{0, 0, 0}, {255, 255, 255}}, std::vector<uint8_t>(32 * 32, 1));
    return bmp.substr(0, bmp.size() - 10);
}

// Low byte first, as BMP fields are stored: 9000 is 0x2328 and gives 28 23 00 00. The result is
// four bytes long even when some are zero, so replacing a field shifts nothing after it.
std::string Le32(uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// The first bytes of a 9000 x 9000 file: more than the screen can be.
std::string HugeCutBitmap() {
    // 200 bytes keep the file header and the info header, 54 bytes together, so the size fields
    // patched below are still there.
    std::string bmp = CutBitmap().substr(0, 200);
    // The width is at byte 18 and the height at byte 22 of a BMP file.
    bmp.replace(18, 4, Le32(9000));
    bmp.replace(22, 4, Le32(9000));
    return bmp;
}

std::string JpegBitmap() {
    std::string bmp = plat::Bmp8(32, 32, {{0, 0, 0}}, std::vector<uint8_t>(32 * 32, 0));
    // Byte 30 holds the compression field, where 4 means JPEG. The pixels stay plain, so the
    // refusal has to come from this field.
    bmp.replace(30, 4, Le32(4));
    return bmp;
}

// GoogleTest calls this to show the parameter; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RenderFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(RenderFailureTest, SaysWhyAndWritesNothing) {
    const FailureCase& c = GetParam();
    std::string dir = harness::MakeTempDir();
    // Both folders exist in every case, so they are part of the count below. One row uses "folder"
    // as DEPTH and another "folder.png" as OUT.
    std::filesystem::create_directory(dir + "/folder");
    std::filesystem::create_directory(dir + "/folder.png");
    // Empty bytes normally mean that no file is written, which the missing-file and directory rows
    // rely on. The EmptyFile row needs a real file of no length and is told apart by its name, so
    // renaming that row changes what it tests.
    if (!c.depthBytes.empty() || std::string(c.name) == "EmptyFile") harness::WriteFile(dir + "/" + c.depthName, c.depthBytes);
    auto before = std::distance(std::filesystem::directory_iterator(dir), {});
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {dir + "/" + c.depthName, dir + "/" + c.out});
    harness::RunResult result = vtest::Render(args);
    EXPECT_EQ(result.status, c.status) << result.err;
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(result.err.rfind("velkora-render: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    // Asks for a regular file, not for mere existence, because folder.png is already there as a
    // directory.
    EXPECT_FALSE(std::filesystem::is_regular_file(dir + "/" + c.out));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), before);
}

// Without --seed the program may take its seed from the clock; rows whose fault lies elsewhere fix
// it so that the runs repeat.
const std::vector<std::string> kSeeded = {"--seed", "1"};

// Rows expect status 2 when the input or an argument is refused, and 1 in the two rows where the
// input is good but OUT cannot be written. The lambda turns the first field into the test's name,
// so it must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RenderFailureTest,
    testing::Values(
        FailureCase{"MissingFile", "", "nothing.png", kSeeded, "out.png", "No such file or directory", 2},
        FailureCase{"Directory", "", "folder", kSeeded, "out.png", "it is a directory", 2},
        FailureCase{"EmptyFile", "", "empty.bmp", kSeeded, "out.png", "empty.bmp: Unknown File Type", 2},
        FailureCase{"TruncatedPng", Png(64, 64).substr(0, 100), "cut.png", kSeeded, "out.png", "cut.png: PNG", 2},
        FailureCase{"NotAnImage", "hello, world\n", "notes.txt", kSeeded, "out.png", "notes.txt: Unknown File Type", 2},
        FailureCase{"BitmapRowsCut", CutBitmap(), "cut.bmp", kSeeded, "out.png", "cut.bmp: the file is cut short", 2},
        FailureCase{"BitmapCutInItsHeaders", CutBitmap().substr(0, 30), "cut.bmp", kSeeded, "out.png",
                    "cut.bmp: the file is cut short: it ends inside its headers", 2},
        FailureCase{"CutBitmapAnnouncingAHugePicture", HugeCutBitmap(), "cut.bmp", kSeeded, "out.png",
                    "the file is cut short: it ends before the rows of the 9000x9000 picture", 2},
        FailureCase{"JpegInABitmap", JpegBitmap(), "photo.bmp", kSeeded, "out.png",
                    "photo.bmp: This bitmap uses JPEG compression, which Velkora does not read", 2},
        FailureCase{"HugeDeclaredSize", HugePng(), "huge.png", kSeeded, "out.png",
                    "the picture is 100000x100000, more than 8192 pixels a side", 2},
        FailureCase{"TinyPictureWithoutSize", Png(8, 8), "tiny.png", kSeeded, "out.png", "give --size", 2},
        FailureCase{"UnknownOption", Png(32, 32), "d.png", {"--frobnicate"}, "out.png",
                    "unknown option --frobnicate", 2},
        FailureCase{"TileNine", Png(32, 32), "d.png", {"--tile", "9"}, "out.png", "--tile must be 1 to 7", 2},
        FailureCase{"TileWithRandomDots", Png(32, 32), "d.png", {"--tile", "2", "--background", "random"}, "out.png",
                    "--tile needs the pattern background", 2},
        FailureCase{"SizeZero", Png(32, 32), "d.png", {"--size", "0x0"}, "out.png", "--size must be WIDTHxHEIGHT", 2},
        FailureCase{"SizeTooLarge", Png(32, 32), "d.png", {"--size=9000x100"}, "out.png",
                    "--size must be WIDTHxHEIGHT", 2},
        FailureCase{"SeedTooLarge", Png(32, 32), "d.png", {"--seed", "70000"}, "out.png",
                    "--seed must be 0 to 65535", 2},
        FailureCase{"ColoursNotOffered", Png(32, 32), "d.png", {"--colors", "24"}, "out.png",
                    "--colors must be 256 or 16", 2},
        FailureCase{"UnknownOutputFormat", Png(32, 32), "d.png", kSeeded, "out.jpg", "OUT must end in .png or .bmp", 2},
        FailureCase{"OutputFolderMissing", Png(32, 32), "d.png", kSeeded, "none/out.png", "cannot write", 1},
        FailureCase{"OutputIsAFolder", Png(32, 32), "d.png", kSeeded, "folder.png", "cannot write", 1}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The test makes no depth.png, yet expects the message about the arguments, so their number has to
// be checked before the file is opened.
TEST(RenderUsageTest, MissingOutIsRefused) {
    harness::RunResult result = vtest::Render({"depth.png"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("give a depth picture and an output file"), std::string::npos) << result.err;
}

TEST(RenderUsageTest, HelpAndVersion) {
    harness::RunResult help = vtest::Render({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: velkora-render [options] DEPTH OUT"), std::string::npos);
    EXPECT_NE(help.out.find("The saver renders every column"), std::string::npos);
    harness::RunResult version = vtest::Render({"--version"});
    EXPECT_EQ(version.status, 0);
    // Compares the whole output, so a change of version number needs a change here.
    EXPECT_EQ(version.out, "velkora-render 1.01\n");
}

}  // namespace
