// tile_palette.h — the 256-entry colour table of the generated pictures: the
// 6x6x6 colour cube and the static colours of the 256-colour screen, so that
// a tile keeps its exact colours there, and a grey ramp for the rest.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace tilegen {

const std::vector<Rgb>& TilePalette();

// The canvas as palette indices, each pixel the nearest table colour.
std::vector<uint8_t> ToPaletteIndices(const Canvas& canvas);

// A colour of the cube from levels 0..5 per channel.
constexpr Rgb Cube(int r, int g, int b) {
    return Rgb{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
}

}  // namespace tilegen
