// tile_check.h — whether a screen shows one of the pattern tiles. On a
// desktop of level 0 everywhere each row of the stereogram is its pattern row
// repeated, so a tile taken as the pattern shows as the tile itself, tiled
// over the screen in the screen's colours. Which screen colour stands for a
// tile colour is the product's colour matching; the check asks only that each
// tile colour shows as one screen colour everywhere, and a near one.
#pragma once

#include <vector>

#include "image/rgb_image.h"

namespace vtest {

// The seven pattern tiles, 791 to 797, as the resources hold them.
const std::vector<plat::RgbImage>& PatternTiles();

// Whether screen (of a display of that many colours: 256, 16 or 24) is tile
// repeated, upside down (its bottom row first) when asked.
bool ShowsTile(const plat::RgbImage& screen, const plat::RgbImage& tile, bool upsideDown, int screenColours);

// Whether any of the seven tiles shows, either way up.
bool ShowsAnyTile(const plat::RgbImage& screen, int screenColours);

}  // namespace vtest
