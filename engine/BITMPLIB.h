// BITMPLIB.h — the stereogram engine: pattern matrix, random source, line
// generator and depth levels. Platform-free; rows of bytes in, rows of bytes out.
//
// The names rand, srand and random would clash with the C library, so the
// engine lives in namespace stereo with its names unchanged.
#pragma once

#include <cstdint>

namespace stereo {

// Same layout as the platform's PALETTEENTRY, so a palette read from the
// display can be handed over as it is.
struct PalEntry {
    uint8_t red, green, blue, flags;
};

const int16_t BLOCKX = 64;                 // side of the pattern matrix: the period of the background
const int16_t LINESIZE = 1364;             // the line buffer: one pattern row and the output row
const int16_t MAXROW = LINESIZE - BLOCKX;  // widest row the line buffer can generate

// ---- Pattern matrix and random source (random.cpp, pattern.cpp) ------------
extern uint8_t RMat[BLOCKX * BLOCKX];  // dot colours, row-major
extern int16_t NumCols;                // colours that random dots are drawn from

void srand(uint16_t seed);
int16_t rand();             // 0..32767
int16_t random(int16_t n);  // 0..n-1 (0 for n of 0 or 1)
// Jumps ahead without drawing: the seed n draws from `seed` leave, and the
// shared generator advanced by n draws. O(log n), so that rows can be given
// their places in the sequence beforehand.
uint32_t RandSeedAfter(uint32_t seed, uint64_t n);
void SkipRand(uint64_t n);

// Fills Blockx x Blockx bytes with random dots; NumCols 2 gives 0 and 15 only.
void InitRMat(uint8_t* RMat, int16_t NumCols, int16_t Blockx);
// A 16-colour tile, 64 rows of 32 bytes (high nibble = left pixel), into RMat.
void UnpackRMat(const uint8_t* tile, uint8_t* RMat);

// ---- Line generator (line.cpp) ---------------------------------------------
// Line holds the pattern row in bytes 0..Blockx-1 and the colour of pixel x at
// Blockx + x. Callers keep 0 <= Level < Blockx, 1 <= Blockx <= 64,
// Blockx + width <= LINESIZE, and call the step for x = 0, 1, 2, ... in order.
extern uint8_t Line[LINESIZE];

void InitLine(uint8_t* Line, const uint8_t* RMat, int16_t y, int16_t Blockx);
// One pixel with random dots for fresh colours (y unused).
uint8_t Plotx(int16_t x, int16_t y, int16_t Level, int16_t Blockx, int16_t NumCols, uint8_t* Line);
// One pixel with fresh colours taken from the line itself (y and NumCols unused).
uint8_t PatPlotx(int16_t x, int16_t y, int16_t Level, int16_t Blockx, int16_t NumCols, uint8_t* Line);

// ---- Depth levels from pixel colours (depth.cpp) ---------------------------
extern PalEntry pe[256];
extern int16_t Bright[256];  // depth level of each palette index

// Bright[0..count-1] from the palette's brightness; REVERSE makes near far.
void MakeBright(const PalEntry* pe, int16_t count, int16_t REVERSE);
// One row of palette indices (8 bits per pixel) into stereogram colours, in place.
void PlotRow8(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols);
// One row of 4-bit colour indices, two per byte, into stereogram colours, in place.
void PlotRow4(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN, int16_t NumCols);

// The depth levels a row function steps over, into Levels (MAXROW bytes at
// most); returns their number: the width kept within the line buffer, and
// for 4 bits made even. 8 bits: Bright of each palette index. 4 bits: each
// nibble, high first, inverted with REVERSE.
int16_t RowLevels8(const uint8_t* Buffer, int16_t width, uint8_t* Levels);
int16_t RowLevels4(const uint8_t* Buffer, int16_t width, int16_t REVERSE, uint8_t* Levels);
// The random numbers a row of these levels draws with random dots: one for
// each fresh pixel, where the effective level descends. Pattern dots draw none.
int32_t RowDraws(const uint8_t* Levels, int16_t width);

}  // namespace stereo
