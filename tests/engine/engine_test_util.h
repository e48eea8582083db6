// engine_test_util.h — small helpers for driving the stereogram engine in tests.
#pragma once

#include <cstdint>
#include <vector>

#include "BITMPLIB.h"

namespace vtest {

using StepFunction = uint8_t (*)(int16_t x, int16_t y, int16_t Level, int16_t Blockx, int16_t NumCols, uint8_t* Line);

// Gives every row of RMat distinct, non-zero bytes: row r, column c holds 1 + r + c.
void FillDistinctPattern();

// InitLine for row y, then the step for x = 0, 1, ... over the levels; the colours.
std::vector<uint8_t> RunRow(StepFunction step, const std::vector<int16_t>& levels, int16_t y = 0,
                            int16_t Blockx = stereo::BLOCKX, int16_t NumCols = 256);

// The pixels that Plotx made fresh over a row of these levels, at most 64:
// fresh dots are drawn from one colour, 0, which the distinct pattern never
// holds. The row must not copy a fresh pixel, or the copy counts as fresh.
std::vector<int> FreshPixels(const std::vector<int16_t>& levels);

// How many numbers the random source has drawn since srand(seed). It draws a
// few more to find its place.
int DrawsSince(uint16_t seed);

// Levels repeated: {{level, count}, ...}.
std::vector<int16_t> Runs(std::initializer_list<std::pair<int16_t, int>> runs);

}  // namespace vtest
