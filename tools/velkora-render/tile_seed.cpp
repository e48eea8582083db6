// tile_seed.cpp — the seed search, with the engine's own generator.
#include "tile_seed.h"

#include "BITMPLIB.h"

namespace render {

uint16_t SeedForTile(uint16_t from, int tile) {
    constexpr int16_t kTiles = 7;
    uint16_t seed = from;
    for (;;) {  // every seventh of the draws is each tile, so this ends within a few steps
        stereo::srand(seed);
        if (stereo::random(kTiles) == tile - 1) return seed;
        ++seed;
    }
}

}  // namespace render
