// random_source.h — the random generator inline, so that the row loops draw
// fresh dots without a call. Internal to the engine.
#pragma once

#include "BITMPLIB.h"

namespace stereo {

extern uint32_t RandSeed;  // one seed shared by every user of the random source

const uint32_t RANDMUL = 22695477u;
const uint32_t RANDADD = 1u;

// A 15-bit linear congruential generator: bits 16..30 of the new seed.
inline int16_t NextRand() {
    RandSeed = RandSeed * RANDMUL + RANDADD;  // unsigned: wraps mod 2^32
    return (int16_t)((RandSeed >> 16) & 0x7FFF);
}

// n steps of the generator as one map of the seed, seed * mul + add. The map
// of 2^k steps is that of 2^(k-1) applied twice, so n steps take O(log n).
struct RandMap {
    uint32_t mul, add;
};
constexpr RandMap RandMapAfter(uint64_t n) {
    RandMap total{1u, 0u}, power{RANDMUL, RANDADD};
    for (; n != 0; n >>= 1) {
        if (n & 1) total = RandMap{total.mul * power.mul, total.add * power.mul + power.add};
        power = RandMap{power.mul * power.mul, power.add * power.mul + power.add};
    }
    return total;
}

// 0..n-1 from a draw r: (r * n) div 32768 in 32-bit signed arithmetic.
inline int16_t ScaleRand(int16_t r, int16_t n) {
    return (int16_t)(((int32_t)r * n) / 32768);
}

}  // namespace stereo
