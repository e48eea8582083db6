// depth.cpp — depth levels from pixel colours, and whole rows of pixels run
// through the line generator in place (8 and 4 bits per pixel).
#include "line_step.h"
#include "row_fast.h"
#include "row_reference.h"

namespace stereo {

PalEntry pe[256];
int16_t Bright[256];

static const int16_t BRIGHTSIZE = 256;
static const int16_t SUMPERLEVEL = 48;  // 16 levels over the sums 0..765

void MakeBright(const PalEntry* pe, int16_t count, int16_t REVERSE) {
    if (count > BRIGHTSIZE) count = BRIGHTSIZE;
    for (int16_t i = 0; i < count; i++) {
        int16_t level = (int16_t)((pe[i].red + pe[i].green + pe[i].blue) / SUMPERLEVEL);
        Bright[i] = REVERSE ? (int16_t)(level ^ 15) : level;
    }
}

// The row loops keep the step's OldLevel in a local while the row runs and
// leave the row's last level in the step function's own OldLevel, as calling
// Plotx or PatPlotx for every pixel would.
template <typename Dots>
static void StepRow8(uint8_t* Buffer, int16_t width, const Dots& dots) {
    if (width <= 0) return;
    int OldLevel = 0;  // x = 0 starts the row
    for (int x = 0; x < width; x++) Buffer[x] = Step(dots, x, Bright[Buffer[x]], BLOCKX, OldLevel, Line);
    Dots::OldLevel() = (int16_t)OldLevel;
}

// Two pixels per byte, the high nibble the left one; flip 0xFF inverts both levels.
template <typename Dots>
static void StepRow4(uint8_t* Buffer, int16_t nBytes, uint8_t flip, const Dots& dots) {
    if (nBytes <= 0) return;
    int OldLevel = 0;
    for (int k = 0; k < nBytes; k++) {
        uint8_t b = Buffer[k] ^ flip;
        uint8_t left = Step(dots, 2 * k, b >> 4, BLOCKX, OldLevel, Line);
        uint8_t right = Step(dots, 2 * k + 1, b & 15, BLOCKX, OldLevel, Line);
        Buffer[k] = (uint8_t)(left * 16 + right);
    }
    Dots::OldLevel() = (int16_t)OldLevel;
}

// Wider rows than the line buffer holds are generated only as far as it goes.
static int16_t RowWidth(int16_t width) { return width > MAXROW ? MAXROW : width; }

static void ReferenceRow8(uint8_t* Buffer, int16_t width, int16_t USEPATTERN, int16_t NumCols) {
    if (USEPATTERN)
        StepRow8(Buffer, width, PatternDots{});
    else
        StepRow8(Buffer, width, RandomDots{NumCols});
}

static void ReferenceRow4(uint8_t* Buffer, int16_t nBytes, uint8_t flip, int16_t USEPATTERN, int16_t NumCols) {
    if (USEPATTERN)
        StepRow4(Buffer, nBytes, flip, PatternDots{});
    else
        StepRow4(Buffer, nBytes, flip, RandomDots{NumCols});
}

static uint8_t NibbleFlip(int16_t REVERSE) { return REVERSE ? 0xFF : 0x00; }

void PlotRow8Reference(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols) {
    InitLine(Line, RMat, y, BLOCKX);
    ReferenceRow8(Buffer, RowWidth(width), USEPATTERN, NumCols);
}

// An odd width leaves the last pixel as it was read.
void PlotRow4Reference(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN,
                       int16_t NumCols) {
    InitLine(Line, RMat, y, BLOCKX);
    ReferenceRow4(Buffer, (int16_t)(RowWidth(width) / 2), NibbleFlip(REVERSE), USEPATTERN, NumCols);
}

void PlotRow8(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols) {
    InitLine(Line, RMat, y, BLOCKX);
    width = RowWidth(width);
    if (!FastRow8(Buffer, width, USEPATTERN, NumCols)) ReferenceRow8(Buffer, width, USEPATTERN, NumCols);
}

void PlotRow4(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN, int16_t NumCols) {
    InitLine(Line, RMat, y, BLOCKX);
    int16_t nBytes = (int16_t)(RowWidth(width) / 2);
    uint8_t flip = NibbleFlip(REVERSE);
    if (!FastRow4(Buffer, nBytes, flip, USEPATTERN, NumCols)) ReferenceRow4(Buffer, nBytes, flip, USEPATTERN, NumCols);
}

int16_t RowLevels8(const uint8_t* Buffer, int16_t width, uint8_t* Levels) {
    width = RowWidth(width);
    if (width <= 0) return 0;
    if (!FastLevels8(Buffer, width, Levels))
        for (int x = 0; x < width; x++) Levels[x] = (uint8_t)Bright[Buffer[x]];
    return width;
}

int16_t RowLevels4(const uint8_t* Buffer, int16_t width, int16_t REVERSE, uint8_t* Levels) {
    int16_t nBytes = (int16_t)(RowWidth(width) / 2);
    if (nBytes <= 0) return 0;
    uint8_t flip = NibbleFlip(REVERSE);
    if (!FastLevels4(Buffer, nBytes, flip, Levels)) {
        for (int k = 0; k < nBytes; k++) {
            Levels[2 * k] = (uint8_t)((Buffer[k] ^ flip) >> 4);
            Levels[2 * k + 1] = (uint8_t)((Buffer[k] ^ flip) & 15);
        }
    }
    return (int16_t)(2 * nBytes);
}

int32_t RowDraws(const uint8_t* Levels, int16_t width) {
    width = RowWidth(width);
    if (width <= 0) return 0;
    int32_t draws = 0;
    if (FastDraws(Levels, width, &draws)) return draws;
    int OldLevel = 0;
    for (int x = 0; x < width; x++) draws += Falls(Levels[x], OldLevel);
    return draws;
}

}  // namespace stereo
