// The seed search behind --tile: the first seed on whose tile draw is the tile.
#include <gtest/gtest.h>

#include "BITMPLIB.h"
#include "tile_seed.h"

namespace {

int TileOf(uint16_t seed) {
    stereo::srand(seed);
    return stereo::random(7) + 1;
}

TEST(TileSeedTest, FirstSeedFromTheGivenOneThatDrawsTheTile) {
    for (uint16_t from : {uint16_t{0}, uint16_t{1234}, uint16_t{65530}}) {
        for (int tile = 1; tile <= 7; ++tile) {
            uint16_t seed = render::SeedForTile(from, tile);
            EXPECT_EQ(TileOf(seed), tile) << from;
            for (uint16_t s = from; s != seed; ++s) ASSERT_NE(TileOf(s), tile) << from << " " << s;
        }
    }
}

TEST(TileSeedTest, SeedThatAlreadyDrawsTheTileIsKept) {
    EXPECT_EQ(render::SeedForTile(777, TileOf(777)), 777);
}

}  // namespace
