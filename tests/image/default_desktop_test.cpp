// default_desktop_test.cpp — the built-in desktop picture.
#include <gtest/gtest.h>

#include <map>
#include <ostream>

#include "image/default_desktop.h"

namespace {

// The saver's depth level of a colour on a 256-colour screen: 0 far .. 15 near.
int Level(plat::Rgb c) { return (c.r + c.g + c.b) / 48; }

struct Size {
    int width, height;
};

void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class DesktopSizeTest : public ::testing::TestWithParam<Size> {};

TEST_P(DesktopSizeTest, FillsThePictureAtAnySize) {
    Size s = GetParam();
    plat::RgbImage im = plat::DefaultDesktopPicture(s.width, s.height);
    EXPECT_EQ(im.width, s.width);
    EXPECT_EQ(im.height, s.height);
    EXPECT_EQ(im.pixels.size(), static_cast<size_t>(s.width) * s.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DesktopSizeTest,
                         ::testing::Values(Size{1, 1}, Size{3, 2}, Size{16, 16}, Size{640, 350}, Size{800, 600},
                                           Size{1024, 768}, Size{1600, 1200}, Size{2000, 100}));

TEST(DesktopTest, NoPictureForAnEmptySize) {
    for (Size s : {Size{0, 10}, Size{10, 0}, Size{-5, 10}}) {
        plat::RgbImage im = plat::DefaultDesktopPicture(s.width, s.height);
        EXPECT_EQ(im.width * im.height, 0);
        EXPECT_TRUE(im.pixels.empty());
    }
}

TEST(DesktopTest, IsTheSameEveryTime) {
    EXPECT_EQ(plat::DefaultDesktopPicture(320, 200).pixels, plat::DefaultDesktopPicture(320, 200).pixels);
}

// A clear relief: large areas at several depths, the teal desktop far behind
// the windows and the sun.
TEST(DesktopTest, HasLargeAreasAtSeveralDepths) {
    plat::RgbImage im = plat::DefaultDesktopPicture(1024, 768);
    std::map<int, size_t> area;
    for (plat::Rgb c : im.pixels) ++area[Level(c)];
    int largeLevels = 0;
    for (auto [level, pixels] : area) largeLevels += pixels * 50 >= im.pixels.size();  // 2% of the picture
    EXPECT_GE(largeLevels, 4);
    plat::Rgb corner = im.pixels[0];
    EXPECT_EQ(corner, (plat::Rgb{0x00, 0x80, 0x80}));
    EXPECT_GT(area[Level(corner)] * 3, im.pixels.size());
    EXPECT_GT(area[15] * 20, im.pixels.size());  // the nearest plane is 5% or more
}

}  // namespace
