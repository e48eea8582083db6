// outputs_test.cpp — the virtual screen that the compositor's outputs make.
#include <gtest/gtest.h>

#include "wayland/wayland_outputs.h"

namespace plat {
namespace {

OutputInfo At(int x, int y, int width, int height, int scale = 1, int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL) {
    return OutputInfo{.x = x, .y = y, .modeWidth = width, .modeHeight = height, .widthMm = width / 4,
                      .heightMm = height / 4, .transform = transform, .scale = scale};
}

void ExpectBox(const Box& b, int left, int top, int right, int bottom) {
    EXPECT_EQ(b.left, left);
    EXPECT_EQ(b.top, top);
    EXPECT_EQ(b.right, right);
    EXPECT_EQ(b.bottom, bottom);
}

TEST(OutputLayout, OneOutputIsTheScreen) {
    const ScreenLayout l = LayOutOutputs({At(0, 0, 1280, 720)});
    EXPECT_EQ(l.width, 1280);
    EXPECT_EQ(l.height, 720);
    ASSERT_EQ(l.monitors.size(), 1u);
    ExpectBox(l.monitors[0].area, 0, 0, 1280, 720);
    EXPECT_EQ(l.monitors[0].widthMm, 320);
}

// The screen is their bounding box, moved to 0, 0; the monitors are told left
// to right whatever order the compositor announced them in.
TEST(OutputLayout, SideBySideOutputsSpanTheirBoundingBox) {
    const ScreenLayout l = LayOutOutputs({At(1920, 100, 1280, 1024), At(-0, 0, 1920, 1080)});
    EXPECT_EQ(l.width, 3200);
    EXPECT_EQ(l.height, 1124);
    ExpectBox(l.areas[0], 1920, 100, 3200, 1124);
    ExpectBox(l.areas[1], 0, 0, 1920, 1080);
    ExpectBox(l.monitors[0].area, 0, 0, 1920, 1080);
    ExpectBox(l.monitors[1].area, 1920, 100, 3200, 1124);

    const ScreenLayout negative = LayOutOutputs({At(-1280, 0, 1280, 720), At(0, 0, 1280, 720)});
    ExpectBox(negative.areas[0], 0, 0, 1280, 720);
    ExpectBox(negative.areas[1], 1280, 0, 2560, 720);
}

// Pixels are the panel's: a scaled output keeps its mode's size, and places
// grow by the largest scale so that nothing overlaps.
TEST(OutputLayout, ScaledOutputsKeepTheirPixels) {
    const ScreenLayout l = LayOutOutputs({At(0, 0, 3840, 2160, 2), At(1920, 0, 1920, 1080)});
    ExpectBox(l.areas[0], 0, 0, 3840, 2160);
    ExpectBox(l.areas[1], 3840, 0, 5760, 1080);
}

TEST(OutputLayout, AQuarterTurnedOutputIsTallAndSoIsItsPhysicalSize) {
    const ScreenLayout l = LayOutOutputs({At(0, 0, 1920, 1080, 1, WL_OUTPUT_TRANSFORM_90)});
    ExpectBox(l.areas[0], 0, 0, 1080, 1920);
    EXPECT_EQ(l.monitors[0].widthMm, 270);
    EXPECT_EQ(l.monitors[0].heightMm, 480);
}

}  // namespace
}  // namespace plat
