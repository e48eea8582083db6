// dialog_units.cpp — the base units of a font, measured on the screen.
#include "user/dialog_units.h"

#include <cstdlib>

#include "user/paint_tools.h"

namespace plat {
namespace {

// Measures a font's average letter width and height and converts dialog units with them; where a
// measurement gives nothing positive, the defaults of DialogUnits remain.
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// sizeof counts the terminating zero too: 53 - 1 = 52.
constexpr int kLetterCount = sizeof kLetters - 1;

// The sign is put back after rounding because integer division cuts towards zero: -3 units at base
// 6 over 4 give -18, then (18 + 2) / 4 = 5, so -5.
int16_t Scaled(int units, int base, int divisor) {
    int product = units * base;
    int rounded = (std::abs(product) + divisor / 2) / divisor;
    return static_cast<int16_t>(product < 0 ? -rounded : rounded);
}

}  // namespace

DialogUnits UnitsOfFont(HFONT font) {
    return MeasureInFont(font, DialogUnits{}, [](HDC hdc) {
        DialogUnits units;
        int width = LOWORD(GetTextExtent(hdc, kLetters, kLetterCount));
        if (width > 0) units.baseX = (width + kLetterCount / 2) / kLetterCount;
        TEXTMETRIC tm{};
        if (GetTextMetrics(hdc, &tm) && tm.tmHeight > 0) units.baseY = tm.tmHeight;
        return units;
    });
}

int16_t UnitsToPixelsX(int units, const DialogUnits& base) { return Scaled(units, base.baseX, 4); }
int16_t UnitsToPixelsY(int units, const DialogUnits& base) { return Scaled(units, base.baseY, 8); }

}  // namespace plat
