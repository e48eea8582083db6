// depth_map_test.cpp — depth from grey and colour samples, and the two ways
// of turning it round.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "depth_map.h"

namespace {

using sirds::DepthOrientation;

// Checks that grey and colour samples are scaled by their format's maximum to depths from 0 to 1,
// that reversing or crossing the eyes turns z into 1 - z while both together cancel out, and that
// sample counts which do not fit the size give an empty map. The depths are compared for exact
// float equality, so a change in the order of the scaling arithmetic can fail these tests.
TEST(SirdsDepthMap, GreyAndColourScaleToTheFormatsMaximum) {
    const std::vector<uint8_t> grey8 = {0, 51, 255};
    const std::vector<uint16_t> grey16 = {0, 13107, 65535};
    const sirds::RgbImage rgb{3, 1, {{0, 0, 0}, {255, 0, 0}, {255, 255, 255}}};
    EXPECT_EQ(sirds::DepthFromGrey8(3, 1, grey8).z, (std::vector<float>{0, 0.2f, 1}));
    EXPECT_EQ(sirds::DepthFromGrey16(3, 1, grey16).z, (std::vector<float>{0, 0.2f, 1}));
    EXPECT_EQ(sirds::DepthFromRgb(rgb).z, (std::vector<float>{0, static_cast<float>(1 / 3.0), 1}));
}

// The two samples lie 1/65535 apart. Cut down to 8 bits both would be 128 and the depths would be
// equal.
TEST(SirdsDepthMap, SixteenBitsKeepTheirFineSteps) {
    const std::vector<uint16_t> grey16 = {32768, 32769};
    sirds::DepthMap map = sirds::DepthFromGrey16(2, 1, grey16);
    EXPECT_LT(map.z[0], map.z[1]);
}

struct OrientationCase {
    const char* name;
    DepthOrientation orientation;
    float nearOfWhite;  // the depth a white sample gets
};

class SirdsOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(SirdsOrientation, ReverseAndCrossEyedEachTurnZRound) {
    const std::vector<uint8_t> grey = {255, 0, 51};
    sirds::DepthMap map = sirds::DepthFromGrey8(3, 1, grey, GetParam().orientation);
    float white = GetParam().nearOfWhite;
    // The samples scale to 1, 0 and 0.2; turned round they become 0, 1 and 0.8.
    EXPECT_EQ(map.z, (std::vector<float>{white, 1 - white, white == 1 ? 0.2f : 0.8f}));
}

INSTANTIATE_TEST_SUITE_P(Ways, SirdsOrientation,
                         ::testing::Values(OrientationCase{"plain", {false, false}, 1},
                                           OrientationCase{"reverse", {true, false}, 0},
                                           OrientationCase{"crossEyed", {false, true}, 0},
                                           OrientationCase{"both", {true, true}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SirdsDepthMap, ASampleCountThatDoesNotFitGivesAnEmptyMap) {
    const std::vector<uint8_t> grey(5);
    // 2 x 3 and 3 x 2 need six samples and 0 x 5 needs none. -1 x -5 multiplies to exactly 5, so
    // comparing the product with the count is not enough: the signs matter too.
    for (auto [w, h] : {std::pair{2, 3}, std::pair{3, 2}, std::pair{0, 5}, std::pair{-1, -5}}) {
        sirds::DepthMap map = sirds::DepthFromGrey8(w, h, grey);
        EXPECT_EQ(map.width, 0);
        EXPECT_EQ(map.height, 0);
        EXPECT_TRUE(map.z.empty());
    }
}

}  // namespace
