// wide_rows.cpp — the generator's step run over a line of the row's width.
// A step only looks back one block (and PatPlotx at the row's first pixels),
// so a longer line gives each pixel what the engine's line would give it if
// it were as long.
#include "wide_rows.h"

#include "BITMPLIB.h"
#include "screen_layout.h"

namespace edition {
namespace {

using Step = uint8_t (*)(int16_t, int16_t, int16_t, int16_t, int16_t, uint8_t*);

uint8_t WideLine[stereo::BLOCKX + kMaxRowWidth];

Step StepFor(int16_t USEPATTERN) { return USEPATTERN ? stereo::PatPlotx : stereo::Plotx; }

}  // namespace

void PlotWideRow8(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols) {
    if (width <= stereo::MAXROW) {
        stereo::PlotRow8(Buffer, width, y, USEPATTERN, NumCols);
        return;
    }
    if (width > kMaxRowWidth) width = kMaxRowWidth;
    stereo::InitLine(WideLine, stereo::RMat, y, stereo::BLOCKX);
    const Step step = StepFor(USEPATTERN);
    for (int16_t x = 0; x < width; x++)
        Buffer[x] = step(x, y, stereo::Bright[Buffer[x]], stereo::BLOCKX, NumCols, WideLine);
}

// Two pixels a byte, the high nibble the left one; an odd width leaves the
// last pixel as it was read.
void PlotWideRow4(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN, int16_t NumCols) {
    if (width <= stereo::MAXROW) {
        stereo::PlotRow4(Buffer, width, y, REVERSE, USEPATTERN, NumCols);
        return;
    }
    if (width > kMaxRowWidth) width = kMaxRowWidth;
    stereo::InitLine(WideLine, stereo::RMat, y, stereo::BLOCKX);
    const Step step = StepFor(USEPATTERN);
    const uint8_t flip = REVERSE ? 0xFF : 0x00;
    for (int16_t k = 0; k < width / 2; k++) {
        const uint8_t b = Buffer[k] ^ flip;
        const uint8_t left = step(2 * k, y, b >> 4, stereo::BLOCKX, NumCols, WideLine);
        const uint8_t right = step(2 * k + 1, y, b & 15, stereo::BLOCKX, NumCols, WideLine);
        Buffer[k] = (uint8_t)(left * 16 + right);
    }
}

}  // namespace edition
