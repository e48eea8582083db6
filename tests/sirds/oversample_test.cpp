// oversample_test.cpp — links made at N times the horizontal resolution:
// the picture keeps its size, a flat plane is untouched, and slopes get the
// in-between colours of dots that moved by less than a pixel.
#include <gtest/gtest.h>

#include <set>

#include "depth_scenes.h"
#include "image_renderer.h"
#include "link_checker.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 24;

sirds::Params WithOversample(int n, sirds::DotStyle dots = sirds::DotStyle::Colour) {
    sirds::Params p;
    p.oversample = n;
    p.dots = dots;
    return p;
}

class SirdsOversample : public ::testing::TestWithParam<int> {};

TEST_P(SirdsOversample, AFlatPlaneComesOutAsWithoutIt) {
    for (float z : {0.0f, 1.0f}) {
        sirds::DepthMap flat = stest::Flat(kWidth, kHeight, z);
        EXPECT_EQ(sirds::RenderImage(flat, WithOversample(GetParam()), 4).pixels,
                  sirds::RenderImage(flat, WithOversample(1), 4).pixels)
            << "z " << z;
    }
}

TEST_P(SirdsOversample, KeepsTheSizeAndLinksTheFarPlaneAtItsSeparation) {
    sirds::DepthMap depth = stest::Terraces(kWidth, kHeight);
    sirds::RgbImage picture = sirds::RenderImage(depth, WithOversample(GetParam()), 4);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    // E is 240 fine pixels per picture pixel at any N, so the far plane's
    // links stay whole pixels apart and hold in the averaged picture.
    sirds::DepthMap farOnly = stest::Flat(kWidth, kHeight, 0);
    sirds::RgbImage flat = sirds::RenderImage(farOnly, WithOversample(GetParam()), 4);
    stest::LinkTally t = stest::CheckLinks(farOnly, flat, 240, 1 / 3.0);
    EXPECT_EQ(t.visibleDiffering, 0) << t.firstFault;
}

TEST_P(SirdsOversample, SlopesGetInBetweenColours) {
    sirds::RgbImage picture = sirds::RenderImage(stest::Ramp16(kWidth, kHeight),
                                                 WithOversample(GetParam(), sirds::DotStyle::BlackWhite), 4);
    std::set<int> greys;
    for (sirds::Rgb c : picture.pixels) greys.insert(c.r);
    if (GetParam() == 1)
        EXPECT_EQ(greys, (std::set<int>{0, 255}));
    else
        EXPECT_GT(greys.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Factors, SirdsOversample, ::testing::Values(1, 2, 4, 8));

}  // namespace
