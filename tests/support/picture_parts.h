// picture_parts.h — pictures for the screen tests: one put on another, made
// of dots of several pixels a side, and parts of a screen that must be black.
#pragma once

#include "image/rgb_image.h"
#include "stereogram_check.h"

namespace vtest {

// base with picture put on it, its top-left corner at (left, top).
plat::RgbImage Pasted(plat::RgbImage base, const plat::RgbImage& picture, int left, int top);
// Each pixel a dot x dot square.
plat::RgbImage ScaledUp(const plat::RgbImage& picture, int dot);
// One pixel per dot x dot square, its top-left one; whole squares only.
plat::RgbImage ScaledDown(const plat::RgbImage& picture, int dot);
// Whether every dot x dot square (whole ones, from the top-left) is of one colour.
bool MadeOfSquares(const plat::RgbImage& picture, int dot);
// Whether every pixel of the area is black.
bool AllBlack(const plat::RgbImage& picture, const ScreenArea& area);

}  // namespace vtest
