// line_step.h — the line generator's step, inline, shared by the exported
// step functions (line.cpp) and the row loops (depth.cpp), so that a row costs
// no call per pixel. Internal to the engine.
#pragma once

#include "BITMPLIB.h"
#include "random_source.h"

namespace stereo {

// The effective level at the previous pixel of the current row; each step
// function has its own.
extern int16_t PlotxOldLevel;
extern int16_t PatPlotxOldLevel;

// Fresh colours for Plotx: random dots.
struct RandomDots {
    int16_t NumCols;
    static int16_t& OldLevel() { return PlotxOldLevel; }
    uint8_t Fresh(int, int, const uint8_t*) const {
        if (NumCols == 2) return (uint8_t)((ScaleRand(NextRand(), 3) / 2) * 15);  // one dot in three is 15
        return (uint8_t)ScaleRand(NextRand(), NumCols);
    }
};

// Fresh colours for PatPlotx: a byte of the line itself, 33 on from the
// pixel's place in its block.
struct PatternDots {
    static int16_t& OldLevel() { return PatPlotxOldLevel; }
    uint8_t Fresh(int x, int Blockx, const uint8_t* Line) const { return Line[(x % Blockx) + 33]; }
};

// Where the depth falls away the effective level descends by one per pixel
// and the colour is fresh; otherwise the effective level is the pixel's own.
inline bool Falls(int Level, int& OldLevel) {
    if (Level < OldLevel) {
        OldLevel = OldLevel - 1;
        return true;
    }
    OldLevel = Level;
    return false;
}

// A fresh colour, or the pixel Blockx - Level to the left. Plain ints here:
// the row loops run faster without the conversions, and the 16-bit values
// all fit.
template <typename Dots>
inline uint8_t Step(const Dots& dots, int x, int Level, int Blockx, int& OldLevel, uint8_t* Line) {
    uint8_t pix = Falls(Level, OldLevel) ? dots.Fresh(x, Blockx, Line) : Line[x + Level];
    Line[x + Blockx] = pix;
    return pix;
}

}  // namespace stereo
