// params_test.cpp — eye separation in pixels, and the one-line messages that
// name the option a bad setting came from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "params.h"

namespace {

// Checks the eye separation in whole pixels, the lookup of dot styles by name and ValidateParams,
// which returns nothing for usable settings and a message for bad ones. The bad cases start from
// default Params, spoil at most one field and look for a piece of text in the message.
TEST(SirdsParams, EyeSeparationIsRoundedMillimetresAtTheDpi) {
    sirds::Params p;
    EXPECT_EQ(sirds::EyeSeparation(p), 240);  // 63.5 mm at 96 dpi
    p.eyeMm = 50;
    p.dpi = 72;
    EXPECT_EQ(sirds::EyeSeparation(p), 142);  // 141.73
    p.oversample = 3;
    EXPECT_EQ(sirds::FineEyeSeparation(p), 425);  // 425.2, not 3 x 142
}

TEST(SirdsParams, DotStylesByTheirCommandLineNames) {
    EXPECT_EQ(sirds::DotStyleNamed("colour"), sirds::DotStyle::Colour);
    EXPECT_EQ(sirds::DotStyleNamed("grey"), sirds::DotStyle::Grey);
    EXPECT_EQ(sirds::DotStyleNamed("bw"), sirds::DotStyle::BlackWhite);
    // Names match exactly: capitals, the other spellings and a trailing blank are refused, not
    // corrected.
    for (const char* other : {"", "Colour", "color", "gray", "bw ", "black"})
        EXPECT_EQ(sirds::DotStyleNamed(other), std::nullopt) << other;
}

TEST(SirdsParams, TheDefaultsSuitAPictureAsWideAsTheEyeSeparation) {
    sirds::Params p;
    // 240 is the default eye separation itself, so equal width passes; the table below has 239
    // refused.
    EXPECT_EQ(sirds::ValidateParams(p, 240), std::nullopt);
    // Both upper bounds are inclusive: the largest oversample and a depthOfField of exactly 1 pass
    // together.
    p.oversample = sirds::kMaxOversample;
    p.depthOfField = 1;
    EXPECT_EQ(sirds::ValidateParams(p, 1920), std::nullopt);
}

struct BadCase {
    const char* name;
    void (*spoil)(sirds::Params&);
    // Two cases leave the Params as they are and go wrong through the width alone: 239 and 0.
    int width;
    std::string mentions;  // the option the message must name, and what it says
};

class SirdsBadParams : public ::testing::TestWithParam<BadCase> {};

TEST_P(SirdsBadParams, GiveOneLineNamingTheOption) {
    sirds::Params p;
    GetParam().spoil(p);
    std::optional<std::string> message = sirds::ValidateParams(p, GetParam().width);
    // Must stop the test when there is no message, because the lines below dereference it.
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find(GetParam().mentions), std::string::npos) << *message;
    EXPECT_EQ(message->find('\n'), std::string::npos) << *message;
}

// At namespace scope, so that a lambda without captures, which is what the spoil pointer needs,
// can take its address.
const sirds::RgbImage kEmptyTexture;

// The odd numbers each get past a simple check. NaN compares false with everything, so a test for
// <= 0 lets it through; infinity is positive; a dpi of 1e300 is finite and positive, but its
// separation does not fit an int. 0.1 mm at 96 dpi is 0.38 pixels, which rounds to 0.
INSTANTIATE_TEST_SUITE_P(Cases, SirdsBadParams,
    ::testing::Values(
        BadCase{"oversample9", [](sirds::Params& p) { p.oversample = 9; }, 640, "--oversample must be from 1 to 8, not 9"},
        BadCase{"oversample0", [](sirds::Params& p) { p.oversample = 0; }, 640, "--oversample"},
        BadCase{"dpi0", [](sirds::Params& p) { p.dpi = 0; }, 640, "--dpi must be a positive number, not 0"},
        BadCase{"dpiNan", [](sirds::Params& p) { p.dpi = std::nan(""); }, 640, "--dpi"},
        BadCase{"dpiHuge", [](sirds::Params& p) { p.dpi = 1e300; }, 640, "wider than the picture"},
        BadCase{"eyeMmNegative", [](sirds::Params& p) { p.eyeMm = -3; }, 640, "--eye-mm must be a positive number, not -3"},
        BadCase{"eyeMmInfinite", [](sirds::Params& p) { p.eyeMm = INFINITY; }, 640, "--eye-mm"},
        BadCase{"eyeMmTiny", [](sirds::Params& p) { p.eyeMm = 0.1; }, 640, "--eye-mm 0.1 at --dpi 96 gives an eye separation of 0 pixels"},
        BadCase{"depthOfField0", [](sirds::Params& p) { p.depthOfField = 0; }, 640, "--depth-of-field"},
        BadCase{"depthOfFieldAboveOne", [](sirds::Params& p) { p.depthOfField = 1.5; }, 640,
                "--depth-of-field must be more than 0 and at most 1, not 1.5"},
        BadCase{"eyesWiderThanPicture", [](sirds::Params&) {}, 239,
                "--eye-mm 63.5 at --dpi 96 gives an eye separation of 240 pixels, wider than the picture (239 pixels)"},
        BadCase{"emptyTexture", [](sirds::Params& p) { p.texture = &kEmptyTexture; }, 640, "--texture"},
        BadCase{"noPicture", [](sirds::Params&) {}, 0, "depth map"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
