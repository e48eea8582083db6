// stereogram_check.h — whether a screen is the stereogram of a depth picture,
// judged from what a user could check with a ruler: the depth levels come
// from a table the test writes (known_colours.h), and the rule every row must
// obey is stated once, in stereogram_check.cpp. Nothing of the product is
// asked what to expect.
#pragma once

#include <string>
#include <vector>

#include "image/rgb_image.h"
#include "known_colours.h"

namespace vtest {

// Depth levels, one per pixel, row-major.
struct DepthLevels {
    int width = 0;
    int height = 0;
    std::vector<int> level;
    int At(int x, int y) const { return level[static_cast<size_t>(y) * width + x]; }
};

// The level of every pixel of picture, looked up in table. A colour the table
// does not hold is a fault of the test's picture: it throws, naming it.
DepthLevels LevelsOf(const plat::RgbImage& picture, const LevelTable& table);
// Every level turned round: 15 - level ("Reverse 3D").
DepthLevels Reversed(DepthLevels depth);

// A rectangle of the screen.
struct ScreenArea {
    int left = 0, top = 0, width = 0, height = 0;
};

struct StereogramCheck {
    bool ok = true;
    std::string failure;  // the first rule broken, with its place
    long copiesChecked = 0;
    long patternChecks = 0;
};

// Checks the area of screen against depth, which has the screen's size and
// gives the level of each screen pixel. The area is taken as a screen of its
// own: its rows start at its left edge, and its top row is the first row of
// the pattern. An area of one colour is no stereogram.
StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, ScreenArea area);
// Columns 0 .. renderWidth - 1 of the whole screen.
StereogramCheck CheckStereogram(const DepthLevels& depth, const plat::RgbImage& screen, int renderWidth);

}  // namespace vtest
