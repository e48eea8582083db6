// What the user is told when the bitmap cannot be used: one system-modal box
// captioned "Problem!", and after it the run ends with 0.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "image/bmp_write.h"
#include "pictures.h"
#include "saver_run.h"

namespace {

// Bitmap headers store numbers low byte first: 300 is 0x12C and becomes 2C 01 00 00.
std::string Le32(uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
}

// Works on a copy and keeps the file's length. Four bytes are replaced even where the field has
// two: 2 at offset 28 sets the bit count and also writes zeros over the low half of the
// compression field at 30, which is 0 there anyway.
std::string Patched(std::string file, size_t offset, uint32_t value) {
    file.replace(offset, 4, Le32(value));
    return file;
}

// The sound file that the bad ones are made from: 16 by 8 pixels at one byte each give the 128
// pixel bytes, and rows of 16 bytes need no padding. The offsets patched below count from the
// start of the file, with the info header at 14.
std::string Valid8() { return plat::Bmp8(16, 8, std::vector<plat::Rgb>(256, {200, 200, 200}), std::vector<uint8_t>(128, 1)); }

constexpr const char* kCutShort = "This bitmap file is cut short: it ends inside its headers";
constexpr const char* kNoSize = "This bitmap file is damaged: it gives no width or no height";
// The limit itself is allowed: the case with 16384 on both sides gets past this check and fails
// later, when the rows are read.
constexpr const char* kTooLarge = "This bitmap is larger than Velkora draws (16384 pixels a side)";
constexpr const char* kTooManyColours = "This bitmap file is damaged: it claims more than 256 colours";

struct FileCase {
    const char* name;
    std::string bytes;
    // The text after the caption; the test puts "messagebox Problem!: " in front of it.
    const char* message;
};

class BadBitmapTest : public testing::TestWithParam<FileCase> {};

TEST_P(BadBitmapTest, IsRefusedWithOneMessage) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    harness::WriteFile(run.Path("picture.bmp"), GetParam().bytes);
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    run.script = {"wait 500"};
    run.Screenshot("message");
    // Enter answers the box. No further key follows, so the run has to end by itself once the
    // message is gone.
    run.script.insert(run.script.end(), {"key Enter"});
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> events = run.Events();
    std::string expected = std::string("messagebox Problem!: ") + GetParam().message;
    // Comparing the whole list also rules out a second message for the same file.
    EXPECT_EQ(events, (std::vector<std::string>{"cursor hidden", expected}));
}

// With header size 12 the width and height are two bytes each, so the 16 stored as 10 00 00 00
// reads as width 16 and height 0. A height of -20000 means rows stored top down, and its size
// without the sign is what exceeds the limit. At 16 bits the rows need 32 * 8 = 256 bytes but the
// file holds 128. The last case asks for 16384 * 16384 = 268435456 bytes, again with 128 present.
INSTANTIATE_TEST_SUITE_P(
    Files, BadBitmapTest,
    testing::Values(FileCase{"NotStartingWithBM", "PK" + Valid8().substr(2), "Unknown File Type"},
                    FileCase{"Empty", "", "Unknown File Type"},
                    FileCase{"ShorterThanTheHeaders", Valid8().substr(0, 40), kCutShort},
                    FileCase{"OnlyTheFileHeader", Valid8().substr(0, 16), kCutShort},
                    FileCase{"CoreSizeOnAWindowsHeader", Patched(Valid8(), 14, 12), kNoSize},
                    FileCase{"ZeroWidth", Patched(Valid8(), 18, 0), kNoSize},
                    FileCase{"HugeWidth", Patched(Valid8(), 18, 100000), kTooLarge},
                    FileCase{"TooTallTopDown", Patched(Valid8(), 22, uint32_t(-20000)), kTooLarge},
                    FileCase{"TwoBits", Patched(Valid8(), 28, 2),
                             "This bitmap has 2 bits per pixel, which Velkora does not read"},
                    FileCase{"Jpeg", Patched(Valid8(), 30, 4),
                             "This bitmap uses JPEG compression, which Velkora does not read"},
                    FileCase{"Png", Patched(Valid8(), 30, 5),
                             "This bitmap uses PNG compression, which Velkora does not read"},
                    FileCase{"Os2Version2", Patched(Valid8(), 14, 64),
                             "This bitmap has an OS/2 2.x header, which Velkora does not read"},
                    FileCase{"HeaderOf100Bytes", Patched(Valid8(), 14, 100),
                             "This bitmap has a header of 100 bytes, which Velkora does not read"},
                    FileCase{"TooManyColours", Patched(Valid8(), 46, 300), kTooManyColours},
                    FileCase{"SixteenBitsRowsCut", Patched(Valid8(), 28, 16), "File Read Error"},
                    FileCase{"ColourTableCut", Valid8().substr(0, 54 + 100), "File Read Error"},
                    FileCase{"OffsetPastTheEnd", Patched(Valid8(), 10, 100000), "File Read Error"},
                    FileCase{"RowsCut", Valid8().substr(0, Valid8().size() - 1), "File Read Error"},
                    FileCase{"ProductOverflows", Patched(Patched(Valid8(), 18, 16384), 22, 16384), "File Read Error"}),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(BitmapFailureTest, MissingFileCannotBeOpened) {
    // An empty name with UseBitmap=1 is treated like a missing file: it gives the same message and
    // does not fall back to the desktop.
    for (std::string name : {"/nonexistent/picture.bmp", ""}) {
        vtest::SaverRun run;
        run.Screen(320, 200, 256);
        run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + name + "\n");
        run.script = {"wait 500", "key Enter"};
        harness::RunResult result = run.Run({"/s"});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(run.Events(), (std::vector<std::string>{"cursor hidden", "messagebox Problem!: Cannot Open Bitmap"})) << name;
    }
}

// A small 24-bit picture has no colour table and fewer than 1024 bytes of
// pixels to lend the palette: it is drawn, not refused.
TEST(BitmapFailureTest, SmallTrueColourPictureIsDrawn) {
    vtest::SaverRun run;
    run.Screen(320, 200, 256);
    // Ten pixels of three bytes are 30, padded to 32 a row, so the picture has 320 bytes of
    // pixels.
    harness::WriteFile(run.Path("picture.bmp"), plat::Bmp24(vtest::SolidImage(10, 10, {255, 255, 255})));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    // With no box to answer, the key reaches the saver itself and ends it.
    run.script = {"wait 500", "key A"};
    harness::RunResult result = run.Run({"/s"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run.Events(), std::vector<std::string>{"cursor hidden"});  // and no message
}

}  // namespace

namespace {

// Without its pattern tiles the saver says "failed" and sweeps on with the
// matrix it has.
TEST(BitmapFailureTest, MissingTileSaysFailedAndTheSweepGoesOn) {
    vtest::SaverRun run;
    run.Screen(320, 160, 256);
    plat::RgbImage desktop = vtest::SolidImage(320, 160, {255, 255, 255});
    run.Desktop(desktop);
    // Pattern is the one background switched on, so the run depends on the tiles.
    run.ControlIni("[Screen Saver.Stereogram]\nRandom=0\nPattern=1\nDefault=0\n");
    // Enter answers the "failed" box, and the long wait then gives the sweep time to change the
    // screen before the screenshot.
    run.script = {"wait 500", "key Enter", "wait 3000"};
    run.Screenshot("swept");
    run.script.push_back("key A");
    harness::RunResult result = run.Run({"/s"}, "velkora-notiles");
    EXPECT_EQ(result.status, 0) << result.err;
    // This box has an empty caption, hence nothing between "messagebox" and the colon.
    EXPECT_EQ(run.Events(), (std::vector<std::string>{"cursor hidden", "messagebox : failed"}));
    // The matrix was never filled (all 0): every dot copies colour 0 across the sweep.
    plat::RgbImage shot = run.Shot("swept");
    // A sweep that stopped at the message would have left the desktop plain white.
    EXPECT_NE(shot.pixels, desktop.pixels);
}

// After three timer repaints in bitmap mode every handle the run took is
// given back when it ends.
TEST(LeakTest, ThreeRepaintsLeaveNoLiveHandles) {
    vtest::SaverRun run;
    run.Screen(320, 160, 256);
    harness::WriteFile(run.Path("picture.bmp"), plat::Bmp24(vtest::SolidImage(64, 64, {255, 255, 255})));
    run.ControlIni("[Screen Saver.Stereogram]\nUseBitmap=1\nBitMap=" + run.Path("picture.bmp") + "\n");
    // Asks the program to print its counts of live handles on stderr, where the test looks for
    // them.
    run.env["VELKORA_HANDLE_REPORT"] = "1";
    run.script = {"wait 850000", "key A"};
    harness::RunResult result = run.Run({"/s"});
    ASSERT_EQ(result.status, 0) << result.err;
    size_t at = result.err.find("live handles:");
    ASSERT_NE(at, std::string::npos) << result.err;
    // Cuts out the report line alone, so that other output with an equals sign is not taken for a
    // counter. Without a newline the cut runs to the end of the text.
    std::string report = result.err.substr(at, result.err.find('\n', at) - at);
    // A name starts with a letter and may contain blanks. The colon cannot be part of one, so the
    // heading is not drawn into the first name.
    std::regex item("([a-z][a-z ]*)=([0-9]+)");
    int counters = 0;
    for (std::sregex_iterator it(report.begin(), report.end(), item), end; it != end; ++it, ++counters) {
        std::string name = (*it)[1];
        int count = std::stoi((*it)[2]);
        // One instance is still counted when the report is printed; every other counter must be
        // back at 0.
        EXPECT_EQ(count, name == "instances" ? 1 : 0) << name;
    }
    // Without this a report in which the pattern found nothing would pass, as the loop would have
    // checked nothing.
    EXPECT_GE(counters, 5) << report;
}

}  // namespace
