// random.cpp — the engine's random source.
#include "random_source.h"

namespace stereo {

uint32_t RandSeed = 1;

void srand(uint16_t seed) { RandSeed = seed; }

int16_t rand() { return NextRand(); }

// Even for n of 0 or 1 the shared seed advances one step.
int16_t random(int16_t n) { return ScaleRand(NextRand(), n); }

uint32_t RandSeedAfter(uint32_t seed, uint64_t n) {
    // n = 0 returns the seed unchanged; n = 1 gives seed * RANDMUL + RANDADD, as NextRand does.
    RandMap map = RandMapAfter(n);
    return seed * map.mul + map.add;
}

void SkipRand(uint64_t n) { RandSeed = RandSeedAfter(RandSeed, n); }

}  // namespace stereo
