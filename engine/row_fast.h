// row_fast.h — the row functions' fast paths (row_simd.cpp), run with the
// best vector instructions the processor has. Internal to the engine.
//
// Each returns false, having changed nothing, where it cannot serve: on a
// processor without byte shuffles (and in builds made with VELKORA_SIMD
// off), and for levels outside 0..15. The caller then takes the per-pixel
// loops, which give the same results.
#pragma once

#include "BITMPLIB.h"

namespace stereo {

// After InitLine, for rows already kept within the line buffer: the whole
// of PlotRow8 and PlotRow4, OldLevel and the random source included.
bool FastRow8(uint8_t* Buffer, int16_t width, int16_t USEPATTERN, int16_t NumCols);
bool FastRow4(uint8_t* Buffer, int16_t nBytes, uint8_t flip, int16_t USEPATTERN, int16_t NumCols);

// Bright of each palette index; the two nibbles of each byte, high first,
// XOR flip.
bool FastLevels8(const uint8_t* Buffer, int16_t width, uint8_t* Levels);
bool FastLevels4(const uint8_t* Buffer, int16_t nBytes, uint8_t flip, uint8_t* Levels);

// The fresh pixels of a row of levels.
bool FastDraws(const uint8_t* Levels, int16_t width, int32_t* draws);

}  // namespace stereo
