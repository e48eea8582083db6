// rings.cpp — tile 797: rings and ovals in many colours on black, nested in
// twos and threes, with small filled ovals among them.
#include <numbers>

#include "motifs.h"
#include "tile_palette.h"

namespace tilegen {
namespace {

const Rgb kColours[] = {Cube(5, 0, 0), Cube(5, 5, 0), Cube(0, 5, 0), Cube(0, 4, 5), Cube(5, 0, 5),
                        Cube(5, 3, 0), Cube(5, 5, 5), Cube(0, 5, 5), Cube(3, 2, 5), Cube(5, 2, 3)};

Rgb AnyColour(Dice& dice) { return kColours[dice.Below(std::size(kColours))]; }

}  // namespace

Canvas RingsAndOvals() {
    Canvas canvas(kTileSize, Cube(0, 0, 0));
    Dice dice(797);
    // One group of rings per cell of a 4x4 grid, shaken a little, so that the
    // rings spread over the whole tile and overlap their neighbours.
    constexpr int kCells = 4;
    constexpr double kCell = static_cast<double>(kTileSize) / kCells;
    for (int cell = 0; cell < kCells * kCells; ++cell) {
        double cx = (cell % kCells + 0.5) * kCell + dice.Uniform(-4, 4);
        double cy = (cell / kCells + 0.5) * kCell + dice.Uniform(-4, 4);
        double a = dice.Uniform(6, 11), b = a * dice.Uniform(0.55, 1.0);
        double angle = dice.Uniform(0, std::numbers::pi);
        int nested = 1 + dice.Below(3);
        for (int n = 0; n < nested && b - 3 * n >= 2; ++n)
            canvas.Ellipse(cx, cy, a - 3 * n, b - 3 * n, angle, 2.0, AnyColour(dice));
    }
    constexpr int kOvals = 12;
    for (int i = 0; i < kOvals; ++i) {
        double a = dice.Uniform(1.5, 3.5);
        canvas.Ellipse(dice.Uniform(0, kTileSize), dice.Uniform(0, kTileSize), a, a * dice.Uniform(0.5, 1.0),
                       dice.Uniform(0, std::numbers::pi), 0, AnyColour(dice));
    }
    return canvas;
}

}  // namespace tilegen
