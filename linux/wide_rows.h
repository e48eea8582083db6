// wide_rows.h — rows of any width up to kMaxRowWidth through the line
// generator: the engine's own row functions up to the width its line buffer
// holds, and beyond it the same steps over a line buffer of that width.
#pragma once

#include <cstdint>

namespace edition {

// As stereo::PlotRow8 and stereo::PlotRow4, for width up to kMaxRowWidth.
void PlotWideRow8(uint8_t* Buffer, int16_t width, int16_t y, int16_t USEPATTERN, int16_t NumCols);
void PlotWideRow4(uint8_t* Buffer, int16_t width, int16_t y, int16_t REVERSE, int16_t USEPATTERN, int16_t NumCols);

}  // namespace edition
