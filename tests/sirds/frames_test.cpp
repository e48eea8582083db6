// frames_test.cpp — frames of a sequence share their dots where the depth
// did not change, whatever the number of threads, and a row is the same
// whether made alone or in a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "depth_scenes.h"
#include "image_renderer.h"
#include "row_renderer.h"

namespace {

// Checks what may change in a picture when the depth, the seed or the number of threads changes.
// Frame() keeps terraces in rows 0 to 29 and moves a dome through rows 30 to 59, so frames
// rendered with one seed must agree above and differ below. RenderRow is also called on its own
// and compared with the rows RenderImage makes.
constexpr int kWidth = 480;
constexpr int kHeight = 60;

sirds::DepthMap Frame(int index) { return stest::MovingDomeFrame(kWidth, kHeight, index); }

// to is exclusive. It may equal the height, as a.Row(to) then only marks the end of the range.
bool SameRows(const sirds::RgbImage& a, const sirds::RgbImage& b, int from, int to) {
    return std::equal(a.Row(from), a.Row(to), b.Row(from));
}

TEST(SirdsFrames, RowsWhoseDepthDidNotChangeAreByteIdentical) {
    sirds::Params p;
    std::vector<sirds::RgbImage> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(sirds::RenderImage(Frame(i), p, 2024));
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(SameRows(frames[0], frames[i], 0, kHeight / 2)) << "frame " << i;
        // Compared with the frame just before, not with frame 0, so that each 40-pixel step of the
        // dome must show.
        EXPECT_FALSE(SameRows(frames[i - 1], frames[i], kHeight / 2, kHeight)) << "frame " << i;
    }
}

TEST(SirdsFrames, GuideDotsKeepTheRowsCoherent) {
    sirds::Params p;
    p.guideDots = true;
    sirds::RgbImage first = sirds::RenderImage(Frame(0), p, 7), second = sirds::RenderImage(Frame(1), p, 7);
    // The margin pushes the picture down, so the unchanged half ends at margin + 30.
    EXPECT_TRUE(SameRows(first, second, 0, sirds::GuideMarginHeight(p) + kHeight / 2));
}

TEST(SirdsFrames, TheSeedChoosesTheDots) {
    sirds::Params p;
    sirds::RgbImage a = sirds::RenderImage(Frame(0), p, 1), b = sirds::RenderImage(Frame(0), p, 2);
    EXPECT_EQ(a.pixels, sirds::RenderImage(Frame(0), p, 1).pixels);
    EXPECT_NE(a.pixels, b.pixels);
}

class SirdsThreads : public ::testing::TestWithParam<int> {};

TEST_P(SirdsThreads, ThePictureIsTheSameOnAnyNumberOfThreads) {
    sirds::Params p;
    p.oversample = 3;
    sirds::DepthMap depth = Frame(1);
    EXPECT_EQ(sirds::RenderImage(depth, p, 5, GetParam()).pixels, sirds::RenderImage(depth, p, 5, 1).pixels);
}

// 0 must be accepted as a count too, and 200 is more threads than the 60 rows there are.
INSTANTIATE_TEST_SUITE_P(Counts, SirdsThreads, ::testing::Values(0, 2, 7, 200));

TEST(SirdsFrames, ARowAloneEqualsItsRowInThePicture) {
    sirds::Params p;
    sirds::DepthMap depth = Frame(2);
    sirds::RgbImage picture = sirds::RenderImage(depth, p, 11);
    sirds::RowWorkspace work;
    std::vector<sirds::Rgb> row(kWidth);
    // Out of order and with one shared workspace, so anything left over from row 59 would show in
    // row 0.
    for (int y : {kHeight - 1, 0, 37}) {
        sirds::RenderRow(p, 11, y, std::span<const float>(depth.Row(y), kWidth), row, work);
        EXPECT_TRUE(std::equal(row.begin(), row.end(), picture.Row(y))) << "row " << y;
    }
}

}  // namespace
