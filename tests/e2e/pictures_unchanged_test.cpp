// pictures_unchanged_test.cpp — what a user sees, pinned: the saver's screen on
// the built-in desktop, the configuration dialog and velkora-render's pictures
// for fixed seeds must stay the same picture for picture while the code under
// them is reshaped. Each case hashes the decoded colours, so a different PNG
// encoder does not count as a change.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "image_result_check.h"
#include "image/image_io.h"
#include "saver_run.h"

namespace vtest {
namespace {

// FNV-1a, fed byte by byte.
class Fnv1a {
public:
    void Mix(uint8_t byte) { h_ = (h_ ^ byte) * 1099511628211ull; }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

// Over the size and the colours, top row first.
uint64_t PictureHash(const plat::RgbImage& image) {
    Fnv1a hash;
    for (int side : {image.width, image.height})
        for (int shift = 0; shift < 32; shift += 8) hash.Mix(static_cast<uint8_t>(side >> shift));
    for (const plat::Rgb& c : image.pixels) {
        hash.Mix(c.r);
        hash.Mix(c.g);
        hash.Mix(c.b);
    }
    return hash.Value();
}

uint64_t FileHash(const std::string& bytes) {
    Fnv1a hash;
    for (char c : bytes) hash.Mix(static_cast<uint8_t>(c));
    return hash.Value();
}

std::string Hex(uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, h);
    return text;
}

struct ScreenCase {
    const char* name;
    std::vector<std::string> args;
    const char* colours;
    const char* expected;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenUnchanged : public testing::TestWithParam<ScreenCase> {};

// The default desktop, the clock (and so the seed) fixed, no settings file.
TEST_P(ScreenUnchanged, ShowsThePictureItAlwaysShowed) {
    SaverRun run;
    run.env["VELKORA_SCREEN"] = "800x600";
    run.env["VELKORA_COLORS"] = GetParam().colours;
    run.env["VELKORA_CLOCK_START"] = "4242";
    run.env["VELKORA_SCREENSHOT"] = run.Path("screen.png");
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora"), GetParam().args, run.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Hex(PictureHash(run.Shot("screen"))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScreenUnchanged,
    testing::Values(ScreenCase{"saver256", {"/s"}, "256", "ef0182d2b66f46d8"}, ScreenCase{"saver16", {"/s"}, "16", "fa24e57735d518af"},
                    ScreenCase{"dialog", {}, "256", "9b3843c7d2249cb4"}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

struct RenderCase {
    const char* name;
    std::vector<std::string> options;
    const char* out;
    const char* expected;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class RenderUnchanged : public testing::TestWithParam<RenderCase> {};

// velkora-render of the example depth picture to out.
void RenderExample(const RenderCase& c, const std::string& out) {
    std::vector<std::string> args = c.options;
    args.push_back(std::string(VELKORA_SOURCE_DIR) + "/docs/example-depth.png");
    args.push_back(out);
    harness::RunResult r = harness::RunProgram(harness::ProgramPath("velkora-render"), args, {});
    ASSERT_EQ(r.status, 0) << r.err;
}

TEST_P(RenderUnchanged, MakesThePictureItAlwaysMade) {
    const std::string out = harness::MakeTempDir() + "/" + GetParam().out;
    ASSERT_NO_FATAL_FAILURE(RenderExample(GetParam(), out));
    plat::RgbImage picture;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(out, &picture)));
    EXPECT_EQ(Hex(PictureHash(picture)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, RenderUnchanged,
    testing::Values(RenderCase{"tile2", {"--tile", "2", "--seed", "1"}, "out.png", "7a396d866844fbaa"},
                    RenderCase{"random", {"--background", "random", "--seed", "7"}, "out.png", "7cc15e1e49f3a981"},
                    RenderCase{"reverse16", {"--reverse", "--colors", "16", "--seed", "3"}, "out.bmp", "421c9154b13bb2bf"},
                    RenderCase{"magnified", {"--magnify", "--aspect", "--size", "900x500", "--seed", "9"},
                               "out.png", "d967031338d56d0c"}),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

class RenderBmpUnchanged : public testing::TestWithParam<RenderCase> {};

// A .bmp is the same file byte for byte, whichever number of processes made
// its rows.
TEST_P(RenderBmpUnchanged, WritesTheFileItAlwaysWrote) {
    const std::string out = harness::MakeTempDir() + "/" + GetParam().out;
    ASSERT_NO_FATAL_FAILURE(RenderExample(GetParam(), out));
    EXPECT_EQ(Hex(FileHash(harness::ReadFile(out))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, RenderBmpUnchanged,
    testing::Values(RenderCase{"random", {"--background", "random", "--seed", "7"}, "out.bmp", "98b114fe90f3c9a5"},
                    RenderCase{"randomInSevenProcesses", {"--background", "random", "--seed", "7", "--jobs", "7"},
                               "out.bmp", "98b114fe90f3c9a5"},
                    RenderCase{"reverse16", {"--reverse", "--colors", "16", "--seed", "3", "--jobs", "3"}, "out.bmp",
                               "f9c999df948176f7"},
                    RenderCase{"magnified", {"--magnify", "--aspect", "--size", "900x500", "--seed", "9", "--jobs", "5"},
                               "out.bmp", "3349b79aec79da18"}),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vtest
