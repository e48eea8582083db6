// guide_dots_test.cpp — the two guide dots: in a white margin above the
// picture, the far plane's separation apart, the picture itself unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "depth_scenes.h"
#include "image_renderer.h"
#include "guide_dots.h"

namespace {

// Renders a dome with and without guide dots and measures the margin that the dots add. DotCentres
// finds the black runs in the margin's middle row, and their distance must be the far plane's link
// length, while the rows below the margin must equal the plain picture. Refused parameters and an
// empty depth map must give an empty picture.
constexpr int kWidth = 500;
constexpr int kHeight = 30;

// The horizontal centres of the runs of black pixels of one row.
std::vector<double> DotCentres(const sirds::Rgb* row, int width) {
    std::vector<double> centres;
    for (int x = 0; x < width;) {
        if (!(row[x] == sirds::Rgb{0, 0, 0})) {
            ++x;
            continue;
        }
        int end = x;
        while (end < width && row[end] == sirds::Rgb{0, 0, 0}) ++end;
        // end is one past the run: pixels 190 to 194 give (190 + 195 - 1) / 2 = 192. A run of even
        // length has its centre on a half.
        centres.push_back((x + end - 1) / 2.0);
        x = end;
    }
    return centres;
}

struct GuideCase {
    double eyeMm, dpi;
    int farSeparation;  // round(E / 2)
};

class SirdsGuideDots : public ::testing::TestWithParam<GuideCase> {};

TEST_P(SirdsGuideDots, TwoDotsTheFarSeparationApartAboveThePicture) {
    sirds::Params p;
    p.eyeMm = GetParam().eyeMm;
    p.dpi = GetParam().dpi;
    p.guideDots = true;
    sirds::DepthMap depth = stest::Dome(kWidth, kHeight);
    sirds::RgbImage picture = sirds::RenderImage(depth, p, 8);
    const int margin = sirds::GuideMarginHeight(p);
    ASSERT_GT(margin, 0);
    ASSERT_EQ(picture.height, kHeight + margin);
    // The outermost margin rows must be white all along, so the dots touch neither the picture's
    // top edge nor the picture below.
    for (int y : {0, margin - 1})
        for (int x = 0; x < kWidth; ++x) EXPECT_EQ(picture.Row(y)[x], (sirds::Rgb{255, 255, 255}));
    std::vector<double> centres = DotCentres(picture.Row(margin / 2), kWidth);
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[1] - centres[0], GetParam().farSeparation);
    // One pixel of play, because centres on whole pixels 71 apart cannot lie evenly about 250.
    EXPECT_NEAR((centres[0] + centres[1]) / 2, kWidth / 2.0, 1);

    p.guideDots = false;
    sirds::RgbImage plain = sirds::RenderImage(depth, p, 8);
    // Reads plain.pixels.size() pixels from the first row below the margin; the height asserted
    // above makes sure that picture has them.
    EXPECT_TRUE(std::equal(plain.pixels.begin(), plain.pixels.end(), picture.Row(margin)));
}

// 63.5 mm at 96 dpi is E = 240, half of it 120; 50 mm at 72 dpi is 141.73, rounded to 142, half of
// it 71.
INSTANTIATE_TEST_SUITE_P(Eyes, SirdsGuideDots, ::testing::Values(GuideCase{63.5, 96, 120}, GuideCase{50, 72, 71}));

TEST(SirdsGuideDots, NoMarginWithout) {
    sirds::Params p;
    EXPECT_EQ(sirds::GuideMarginHeight(p), 0);
    EXPECT_EQ(sirds::RenderImage(stest::Dome(kWidth, kHeight), p, 8).height, kHeight);
}

TEST(SirdsRenderImage, RefusedParametersGiveAnEmptyPicture) {
    sirds::Params p;
    p.oversample = 9;
    sirds::RgbImage picture = sirds::RenderImage(stest::Dome(kWidth, kHeight), p, 1);
    EXPECT_EQ(picture.width, 0);
    EXPECT_TRUE(picture.pixels.empty());
    EXPECT_TRUE(sirds::RenderImage(sirds::DepthMap{}, sirds::Params{}, 1).pixels.empty());
}

}  // namespace
