// random.cpp — the engine's random source.
#include "random_source.h"

namespace stereo {

uint32_t RandSeed = 1;

void srand(uint16_t seed) { RandSeed = seed; }

int16_t rand() { return NextRand(); }

int16_t random(int16_t n) { return ScaleRand(NextRand(), n); }

}  // namespace stereo
