// bitmap_loader.h — draws the chosen .BMP file on the saver window.
#pragma once

#include "win16.h"

// Reads BitMapName, realizes its palette (hPal) and draws it centred,
// stretched (MAGNIFY) or stretched with its proportions (MAGNIFY and ASPECT).
// Sets BITMAPRESET. FALSE after telling the user what went wrong.
BOOL GetBitMap(void);

// The aspect fit of a width x height picture into cxArea x cyArea: the
// stretched size and its top-left corner.
void FitAspect(LONG biWidth, LONG biHeight, int16_t cxArea, int16_t cyArea, int16_t* cX, int16_t* cY,
               int16_t* xWide, int16_t* yHi);
