// tile_seed.h — choosing a pattern tile through the seed.
#pragma once

#include <cstdint>

namespace render {

// The saver seeds its random source at start and, with a bitmap and the
// pattern background, its first draw is random(7) for the tile (790 + 1 +
// the draw). The first seed from `from` on (wrapping after 65535) whose
// first draw picks tile 790 + tile (tile 1..7).
uint16_t SeedForTile(uint16_t from, int tile);

}  // namespace render
