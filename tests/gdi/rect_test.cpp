// rect_test.cpp — the rectangle helpers.
#include <gtest/gtest.h>

#include "gdi_fixture.h"

namespace {

using vtest::SameRect;

TEST(IntersectRect, GivesTheOverlapOrTheEmptyRectangle) {
    struct Case {
        RECT a, b, want;
        BOOL result;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE},  // edges touch only
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, TRUE},
        {{-5, -5, 0, 0}, {-10, -1, 10, 10}, {-5, -1, 0, 0}, TRUE},
        {{0, 0, 0, 10}, {0, 0, 10, 10}, {0, 0, 0, 0}, FALSE},
    };
    for (const auto& c : cases) {
        // Filled with nines so that a failed intersection has to write the zero rectangle; an
        // output left untouched would fail the comparison.
        RECT out{9, 9, 9, 9};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.result);
        EXPECT_TRUE(SameRect(out, c.want)) << out.left << "," << out.top << "," << out.right << "," << out.bottom;
    }
}

// No width or no height is enough to be empty: {9, 9, 9, 20} is 11 high but has no width, and must
// not stretch the union to (9, 20). If both are empty the result is the zero rectangle and FALSE.
TEST(UnionRect, IgnoresEmptyRectangles) {
    struct Case {
        RECT a, b, want;
        BOOL result;
    } cases[] = {
        {{0, 0, 2, 2}, {5, 5, 6, 7}, {0, 0, 6, 7}, TRUE},
        {{0, 0, 0, 0}, {5, 5, 6, 7}, {5, 5, 6, 7}, TRUE},
        {{1, 1, 3, 3}, {9, 9, 9, 20}, {1, 1, 3, 3}, TRUE},
        {{0, 0, 0, 0}, {4, 4, 4, 4}, {0, 0, 0, 0}, FALSE},
    };
    for (const auto& c : cases) {
        RECT out{};
        EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.result);
        EXPECT_TRUE(SameRect(out, c.want));
    }
}

TEST(RectHelpers, MoveGrowAndTest) {
    RECT r;
    SetRect(&r, 1, 2, 5, 6);
    EXPECT_TRUE(PtInRect(&r, POINT{1, 2}));
    EXPECT_FALSE(PtInRect(&r, POINT{5, 3}));  // the right edge is outside
    EXPECT_FALSE(PtInRect(&r, POINT{2, 6}));
    OffsetRect(&r, -1, 3);
    EXPECT_TRUE(SameRect(r, RECT{0, 5, 4, 9}));
    // Each side moves outwards by the amount given, so a negative one shrinks: left 0 - 2, right 4
    // + 2, top 5 + 1, bottom 9 - 1.
    InflateRect(&r, 2, -1);
    EXPECT_TRUE(SameRect(r, RECT{-2, 6, 6, 8}));
    EXPECT_FALSE(IsRectEmpty(&r));
    // Top and bottom meet at 7, so the rectangle is empty although it is still 8 wide.
    InflateRect(&r, 0, -1);
    EXPECT_TRUE(IsRectEmpty(&r));
    SetRectEmpty(&r);
    EXPECT_TRUE(SameRect(r, RECT{0, 0, 0, 0}));
    // A null pointer counts as an empty rectangle.
    EXPECT_TRUE(IsRectEmpty(nullptr));
}

}  // namespace
