// line.cpp — the stereogram line generator: the line buffer, its seeding from
// the pattern matrix, and the two step functions.
#include <cstring>

#include "line_step.h"

namespace stereo {

uint8_t Line[LINESIZE];
int16_t PlotxOldLevel = 0;
int16_t PatPlotxOldLevel = 0;

void InitLine(uint8_t* Line, const uint8_t* RMat, int16_t y, int16_t Blockx) {
    int16_t r = y % Blockx;
    memcpy(Line, RMat + r * Blockx, Blockx);
}

// x = 0 starts a row: the previous row's last level must not carry over.
template <typename Dots>
static uint8_t StepAlone(const Dots& dots, int16_t x, int16_t Level, int16_t Blockx, uint8_t* Line) {
    if (x == 0) Dots::OldLevel() = 0;
    int OldLevel = Dots::OldLevel();
    uint8_t pix = Step(dots, x, Level, Blockx, OldLevel, Line);
    Dots::OldLevel() = (int16_t)OldLevel;
    return pix;
}

uint8_t Plotx(int16_t x, int16_t, int16_t Level, int16_t Blockx, int16_t NumCols, uint8_t* Line) {
    return StepAlone(RandomDots{NumCols}, x, Level, Blockx, Line);
}

uint8_t PatPlotx(int16_t x, int16_t, int16_t Level, int16_t Blockx, int16_t, uint8_t* Line) {
    return StepAlone(PatternDots{}, x, Level, Blockx, Line);
}

}  // namespace stereo
