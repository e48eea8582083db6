// decoder_test.cpp — depth recovered from stereograms: the classic engine's
// picture level for level, a symmetric one to within a sixteenth of the
// depth range, and pixels without a repeat left undecided and counted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "BITMPLIB.h"
#include "decoder.h"
#include "depth_scenes.h"
#include "image_renderer.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 64;
constexpr int kBlock = stereo::BLOCKX;

// Levels 0..15: terraces of several heights with sheer rises and falls, and a dome.
int ClassicLevel(int x, int y) {
    const int terraces[] = {0, 6, 15, 3, 9, 0};
    // Six diagonal bands, each 128 wide in x + 2y and moving two pixels left per row. At x = 300,
    // y = 10 the sum is 320, and 320 * 6 / 768 gives band 2, level 15. The largest sum is 765,
    // still band 5, so the index stays within the table.
    int level = terraces[((x + 2 * y) * 6 / (kWidth + 2 * kHeight)) % 6];
    // The dome is centred on column 480, row 32, and reaches 100 columns to each side. Rows count
    // three times, so row 0 is at distance 0.96 and the dome just fits the height. Taking the
    // maximum lets it raise a terrace but not cut into one.
    double d = std::hypot(x - 480.0, (y - kHeight / 2.0) * 3) / 100.0;
    if (d < 1) level = std::max(level, static_cast<int>(15 * std::sqrt(1 - d * d)));
    return level;
}

// Distinct colours for the engine's 256 dot indices.
sirds::Rgb IndexColour(uint8_t index) {
    // The first channel is the index itself, which alone keeps the 256 colours apart.
    return sirds::Rgb{index, static_cast<uint8_t>(255 - index), static_cast<uint8_t>(index * 37)};
}

// The classic picture, made by the engine's own line generator.
sirds::RgbImage ClassicStereogram(int16_t colours) {
    // The fixed seed comes before InitRMat so that each run decodes the same dots.
    stereo::srand(9);
    stereo::InitRMat(stereo::RMat, colours, kBlock);
    sirds::RgbImage picture{kWidth, kHeight, std::vector<sirds::Rgb>(kWidth * kHeight)};
    for (int y = 0; y < kHeight; ++y) {
        // Line is shared by the whole row: it is set up from RMat once per row, before Plotx goes
        // through the columns from left to right.
        stereo::InitLine(stereo::Line, stereo::RMat, static_cast<int16_t>(y), kBlock);
        for (int x = 0; x < kWidth; ++x) {
            uint8_t index = stereo::Plotx(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                          static_cast<int16_t>(ClassicLevel(x, y)), kBlock, colours, stereo::Line);
            picture.Row(y)[x] = IndexColour(index);
        }
    }
    return picture;
}

struct ClassicCase {
    int16_t colours;
    // The least share of pixels, in percent, whose level must come back exactly.
    int exactPercent;
};

class SirdsClassicDecode : public ::testing::TestWithParam<ClassicCase> {};

TEST_P(SirdsClassicDecode, RecoversTheLevelRightOfTheFirstBlock) {
    sirds::DecodedDepth decoded = sirds::DecodeClassic(ClassicStereogram(GetParam().colours));
    ASSERT_EQ(decoded.width, kWidth);
    ASSERT_EQ(decoded.height, kHeight);
    long exact = 0, total = 0;
    // The first block has no earlier copy to its left to compare with, so counting starts at
    // kBlock. Level n is expected as grey 17 * n, which takes 15 to 255.
    for (int y = 0; y < kHeight; ++y)
        for (int x = kBlock; x < kWidth; ++x, ++total)
            exact += decoded.grey[y * kWidth + x] == 17 * ClassicLevel(x, y);
    EXPECT_GE(exact, total * GetParam().exactPercent / 100)
        << exact << " of " << total << " exact, " << decoded.undecided << " undecided";
}

// The 8-bit screen's dots; on the 4-bit screen one dot in sixteen matches
// another by chance, which blurs the edges a little more.
INSTANTIATE_TEST_SUITE_P(Colours, SirdsClassicDecode, ::testing::Values(ClassicCase{256, 99}, ClassicCase{16, 97}),
                         [](const auto& info) { return std::to_string(info.param.colours) + "colours"; });

struct SymmetricCase {
    const char* name;
    sirds::DotStyle dots;
    bool hiddenSurface;
    // The defaults serve the cases that leave them out: 63.5 mm is 2.5 inches, or 240 pixels at 96
    // dpi. The last case sets 50 mm at 72 dpi, about 142 pixels, to try another geometry.
    double eyeMm = 63.5;
    double dpi = 96;
};

class SirdsSymmetricDecode : public ::testing::TestWithParam<SymmetricCase> {};

TEST_P(SirdsSymmetricDecode, RecoversDepthWithinASixteenthAwayFromTheSides) {
    sirds::Params p;
    p.dots = GetParam().dots;
    p.hiddenSurface = GetParam().hiddenSurface;
    p.eyeMm = GetParam().eyeMm;
    p.dpi = GetParam().dpi;
    for (const sirds::DepthMap& depth : {stest::Terraces(kWidth, kHeight), stest::Dome(kWidth, kHeight),
                                         stest::Ramp16(kWidth, kHeight)}) {
        // The decoder gets the same parameters as the renderer, since the eye distance and
        // resolution decide how a repeat's width translates into depth.
        sirds::DecodedDepth decoded = sirds::DecodeSymmetric(sirds::RenderImage(depth, p, 3), p);
        ASSERT_EQ(decoded.width, kWidth);
        // Half the eye separation is left out at each side, and only the columns between are
        // judged. Depth there is scaled by 255, and a grey value may be off by up to 15.9.
        const int margin = sirds::EyeSeparation(p) / 2;
        long close = 0, total = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = margin; x < kWidth - margin; ++x, ++total)
                close += std::abs(decoded.grey[y * kWidth + x] - 255 * depth.Row(y)[x]) <= 255 / 16.0;
        EXPECT_GE(close, total * 9 / 10) << close << " of " << total << ", " << decoded.undecided << " undecided";
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, SirdsSymmetricDecode,
                         ::testing::Values(SymmetricCase{"colour", sirds::DotStyle::Colour, true},
                                           SymmetricCase{"grey", sirds::DotStyle::Grey, true},
                                           SymmetricCase{"bw", sirds::DotStyle::BlackWhite, true},
                                           SymmetricCase{"colourAllLinks", sirds::DotStyle::Colour, false},
                                           SymmetricCase{"colourAt72dpi", sirds::DotStyle::Colour, true, 50, 72}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SirdsDecode, PixelsThatFitSeveralRepeatsAreZeroAndCounted) {
    // One colour everywhere: wherever every repeat can be seen, each fits alike.
    constexpr int kPlainWidth = 300, kRows = 4, kSeen = 64;
    sirds::RgbImage plain{kPlainWidth, kRows, std::vector<sirds::Rgb>(kPlainWidth * kRows, sirds::Rgb{10, 20, 30})};
    for (const sirds::DecodedDepth& d : {sirds::DecodeClassic(plain), sirds::DecodeSymmetric(plain, sirds::Params{})}) {
        // Columns 64 to 235 make 172 per row, so at least 688 pixels over the four rows. It is a
        // lower bound because pixels nearer the sides may be undecided too.
        EXPECT_GE(d.undecided, (kPlainWidth - 2 * kSeen) * kRows);
        for (int y = 0; y < kRows; ++y)
            for (int x = kSeen; x < kPlainWidth - kSeen; ++x) EXPECT_EQ(d.grey[y * kPlainWidth + x], 0) << x;
    }
}

TEST(SirdsDecode, RandomDotsWithoutRepeatsAreUndecided) {
    sirds::RgbImage noise{400, 3, {}};
    uint32_t state = 12345;
    for (int i = 0; i < 1200; ++i) {
        // A linear congruential step that wraps at 32 bits. The colour is taken from the top three
        // bytes, as the low bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        noise.pixels.push_back(sirds::Rgb{uint8_t(state >> 24), uint8_t(state >> 16), uint8_t(state >> 8)});
    }
    // At least 1080 of the 1200 pixels must be undecided; the rest leaves room for chance matches.
    EXPECT_GE(sirds::DecodeClassic(noise).undecided, 1200 * 9 / 10);
    EXPECT_GE(sirds::DecodeSymmetric(noise, sirds::Params{}).undecided, 1200 * 9 / 10);
}

// Zero width and height must pass through both decoders without a pixel being read or counted as
// undecided.
TEST(SirdsDecode, AnEmptyPictureGivesAnEmptyMap) {
    sirds::DecodedDepth d = sirds::DecodeClassic(sirds::RgbImage{});
    EXPECT_EQ(d.width, 0);
    EXPECT_TRUE(d.grey.empty());
    EXPECT_EQ(sirds::DecodeSymmetric(sirds::RgbImage{}, sirds::Params{}).undecided, 0);
}

}  // namespace
