// random_source.h — the random generator inline, so that the row loops draw
// fresh dots without a call. Internal to the engine.
#pragma once

#include "BITMPLIB.h"

namespace stereo {

extern uint32_t RandSeed;  // one seed shared by every user of the random source

// A 15-bit linear congruential generator: bits 16..30 of the new seed.
inline int16_t NextRand() {
    RandSeed = RandSeed * 22695477u + 1u;  // unsigned: wraps mod 2^32
    return (int16_t)((RandSeed >> 16) & 0x7FFF);
}

// 0..n-1 from a draw r: (r * n) div 32768 in 32-bit signed arithmetic.
inline int16_t ScaleRand(int16_t r, int16_t n) {
    return (int16_t)(((int32_t)r * n) / 32768);
}

}  // namespace stereo
