// picture_parts.cpp — scaling pictures, and looking for black.
#include "picture_parts.h"

#include <cstddef>

namespace vtest {
namespace {

// Copies, scales and checks pictures pixel by pixel, with pixels stored row after row from the
// top. Coordinates are not checked against the picture here, so callers keep them inside it.
const plat::Rgb& At(const plat::RgbImage& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.width + x]; }

}  // namespace

// The picture must fit within base at that place; a pixel past the right edge would land in the
// next row. Base is taken by value, so the caller's own picture is unchanged.
plat::RgbImage Pasted(plat::RgbImage base, const plat::RgbImage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            base.pixels[static_cast<size_t>(top + y) * base.width + left + x] = At(picture, x, y);
    }
    return base;
}

plat::RgbImage ScaledUp(const plat::RgbImage& picture, int dot) {
    plat::RgbImage out{picture.width * dot, picture.height * dot, {}};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.pixels.push_back(At(picture, x / dot, y / dot));
    }
    return out;
}

plat::RgbImage ScaledDown(const plat::RgbImage& picture, int dot) {
    plat::RgbImage out{picture.width / dot, picture.height / dot, {}};
    for (int y = 0; y < out.height; ++y) {
        // With dot 3, a picture 7 wide gives 2 columns, taken from 0 and 3; column 6 is left out.
        for (int x = 0; x < out.width; ++x) out.pixels.push_back(At(picture, x * dot, y * dot));
    }
    return out;
}

bool MadeOfSquares(const plat::RgbImage& picture, int dot) {
    for (int y = 0; y < picture.height / dot * dot; ++y) {
        for (int x = 0; x < picture.width / dot * dot; ++x) {
            // Each pixel is held against its square's top-left one: with dot 3, x = 5 is compared
            // with 5 / 3 * 3 = 3.
            if (!(At(picture, x, y) == At(picture, x / dot * dot, y / dot * dot))) return false;
        }
    }
    return true;
}

// The area must lie inside the picture; an empty one counts as black.
bool AllBlack(const plat::RgbImage& picture, const ScreenArea& area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (!(At(picture, x, y) == plat::Rgb{})) return false;
        }
    }
    return true;
}

}  // namespace vtest
