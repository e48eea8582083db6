// dialog_units.h — dialog units: a horizontal unit is a quarter of the
// font's average letter width, a vertical unit an eighth of its height.
#pragma once

#include "win16/types.h"

namespace plat {

// A push button of the system's dialogs (message boxes, the help viewer), in
// dialog units.
constexpr int kPushButtonWidthUnits = 40;
constexpr int kPushButtonHeightUnits = 14;

struct DialogUnits {
    int baseX = 8;   // average width of the 52 letters A-Z, a-z
    int baseY = 16;  // font height
};

DialogUnits UnitsOfFont(HFONT font);

// Units to pixels, rounded to nearest (halves away from zero).
int16_t UnitsToPixelsX(int units, const DialogUnits& base);
int16_t UnitsToPixelsY(int units, const DialogUnits& base);

}  // namespace plat
