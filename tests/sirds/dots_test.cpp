// dots_test.cpp — what free pixels take: random dots of the chosen style, or
// the texture, tiled as it is.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "depth_scenes.h"
#include "image_renderer.h"

namespace {

// Renders small scenes and looks at which colours come out. With a texture, the pixels must be
// texture colours, unlinked pixels must show the tile at their own place, and the seed must have
// no effect; without one, the pixels must obey the chosen DotStyle and show enough variety.
constexpr int kWidth = 400;
constexpr int kHeight = 40;

// std::set needs an ordering, which a tuple of the three channels supplies.
std::tuple<int, int, int> Key(sirds::Rgb c) { return {c.r, c.g, c.b}; }

// 17 x 13 pixels, every one a different colour.
sirds::RgbImage Texture() {
    sirds::RgbImage texture{17, 13, {}};
    // i ends at 220, so red alone tells the pixels apart, although i * 7 wraps from i = 37 on (259
    // becomes 3).
    for (int i = 0; i < 17 * 13; ++i)
        texture.pixels.push_back(sirds::Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
    return texture;
}

TEST(SirdsTexture, EveryColourComesFromTheTexture) {
    const sirds::RgbImage texture = Texture();
    std::set<std::tuple<int, int, int>> allowed;
    for (sirds::Rgb c : texture.pixels) allowed.insert(Key(c));
    sirds::Params p;
    // Params takes a pointer, so the texture must outlive the RenderImage calls that use it.
    p.texture = &texture;
    for (const sirds::DepthMap& depth : {stest::Dome(kWidth, kHeight), stest::Terraces(kWidth, kHeight)}) {
        sirds::RgbImage picture = sirds::RenderImage(depth, p, 1);
        ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(kWidth * kHeight));
        for (sirds::Rgb c : picture.pixels) ASSERT_TRUE(allowed.count(Key(c)));
    }
}

TEST(SirdsTexture, AFreePixelTakesTheTexturePixelAtItsPlace) {
    const sirds::RgbImage texture = Texture();
    sirds::Params p;
    p.texture = &texture;
    sirds::RgbImage picture = sirds::RenderImage(stest::Flat(kWidth, kHeight, 0), p, 1);
    // On the far plane the last E/2 pixels of a row link to nothing on their right.
    const int far = sirds::EyeSeparation(p) / 2;
    // E is 240 by default, so far is 120 and columns 280 to 399 are checked. Tiling starts at the
    // picture's corner: column 280 takes texture column 280 % 17 = 8.
    for (int y = 0; y < kHeight; ++y)
        for (int x = kWidth - far; x < kWidth; ++x)
            ASSERT_EQ(picture.Row(y)[x], texture.Row(y % texture.height)[x % texture.width]) << x << "," << y;
}

TEST(SirdsTexture, TheSeedDoesNotMatter) {
    const sirds::RgbImage texture = Texture();
    sirds::Params p;
    p.texture = &texture;
    sirds::DepthMap depth = stest::Dome(kWidth, kHeight);
    EXPECT_EQ(sirds::RenderImage(depth, p, 1).pixels, sirds::RenderImage(depth, p, 99).pixels);
}

struct StyleCase {
    const char* name;
    sirds::DotStyle style;
    bool (*allowed)(sirds::Rgb);
    // Guards against a picture that obeys the predicate but is too uniform, as an all-black one
    // would for "bw". The colour style accepts any pixel, so there this count is the real test.
    size_t fewestColours;
};

class SirdsDotStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(SirdsDotStyles, DotsAreOfTheirStyle) {
    sirds::Params p;
    p.dots = GetParam().style;
    sirds::RgbImage picture = sirds::RenderImage(stest::Dome(kWidth, kHeight), p, 3);
    std::set<std::tuple<int, int, int>> seen;
    for (sirds::Rgb c : picture.pixels) {
        ASSERT_TRUE(GetParam().allowed(c)) << int(c.r) << " " << int(c.g) << " " << int(c.b);
        seen.insert(Key(c));
    }
    EXPECT_GE(seen.size(), GetParam().fewestColours);
}

INSTANTIATE_TEST_SUITE_P(Styles, SirdsDotStyles,
    ::testing::Values(StyleCase{"colour", sirds::DotStyle::Colour, [](sirds::Rgb) { return true; }, 1000},
                      StyleCase{"grey", sirds::DotStyle::Grey, [](sirds::Rgb c) { return c.r == c.g && c.g == c.b; }, 200},
                      StyleCase{"bw", sirds::DotStyle::BlackWhite,
                                [](sirds::Rgb c) { return c == sirds::Rgb{0, 0, 0} || c == sirds::Rgb{255, 255, 255}; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
