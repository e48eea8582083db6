// row_reference.h — the row functions as plain per-pixel loops over the
// line generator's step: the definition of their results, which the fast
// row functions are tested against, and the path they take when they cannot
// serve a row.
#pragma once

#include "BITMPLIB.h"

namespace stereo {

// The same arguments and results as PlotRow8 and PlotRow4, the same draws
// from the random source and the same line and OldLevel left behind.
void PlotRow8Reference(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols);
void PlotRow4Reference(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN, int16_t NumCols);

}  // namespace stereo
