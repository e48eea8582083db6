// tangle.cpp — tiles 791..793: the same tangle of strokes in three colourings.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "motifs.h"
#include "tile_palette.h"

namespace tilegen {
namespace {

// Draws one fixed arrangement of wandering strokes in a choice of three colour tables. Tangle
// fills the canvas with the table's ground, asks Wander for one stroke at a time as a chain of
// points, and stamps discs along it, first in the outline colour and then in the stroke's own. One
// Dice with a constant seed runs through all the strokes, and the colouring takes no numbers from
// it, so the shapes are the same in each colouring.
struct Colouring {
    Rgb ground;
    Rgb outline;
    std::vector<Rgb> strokes;
};

// n indexes the table directly, so it must be 0, 1 or 2. The table is static, which keeps the
// returned reference valid after the call.
const Colouring& ColouringFor(int n) {
    static const Colouring colourings[] = {
        {Cube(5, 5, 5), Cube(0, 0, 0),
         {Cube(5, 0, 0), Cube(0, 0, 5), Cube(0, 3, 0), Cube(5, 3, 0), Cube(4, 0, 4), Cube(0, 3, 5), Cube(5, 5, 0)}},
        {Rgb{0x80, 0x00, 0x00}, Cube(0, 0, 0),
         {Cube(5, 5, 0), Cube(5, 5, 5), Cube(0, 5, 5), Cube(2, 5, 0), Cube(5, 3, 0), Cube(5, 2, 4), Cube(2, 2, 5)}},
        {Cube(0, 0, 0), Cube(5, 5, 5),
         {Cube(5, 0, 5), Cube(0, 5, 0), Cube(5, 1, 0), Cube(0, 4, 5), Cube(5, 5, 0), Cube(3, 0, 5), Cube(5, 0, 2)}},
    };
    return colourings[n];
}

struct Stroke {
    std::vector<double> xs, ys;
    double radius;
};

// A stroke wanders from a random start with a slowly changing curvature.
Stroke Wander(Dice& dice) {
    Stroke s;
    // The order of the draws is part of the picture: adding or moving one changes this stroke and
    // those after it.
    double x = dice.Uniform(0, kTileSize), y = dice.Uniform(0, kTileSize);
    double heading = dice.Uniform(0, 2 * std::numbers::pi);
    double turn = dice.Uniform(-0.05, 0.05);
    double length = dice.Uniform(45, 85);
    s.radius = dice.Uniform(1.8, 2.8);
    // Points lie half a unit apart, so a length of 45 gives 90 of them.
    for (double walked = 0; walked < length; walked += 0.5) {
        s.xs.push_back(x);
        s.ys.push_back(y);
        x += 0.5 * std::cos(heading);
        y += 0.5 * std::sin(heading);
        heading += turn;
        // The limit of 0.09 radians a step keeps bends to a radius of about 0.5 / 0.09 = 5.6
        // units.
        turn = std::clamp(turn + dice.Uniform(-0.012, 0.012), -0.09, 0.09);
    }
    return s;
}

}  // namespace

Canvas Tangle(int colouring) {
    const Colouring& c = ColouringFor(colouring);
    Canvas canvas(kTileSize, c.ground);
    Dice dice(791);
    constexpr int kStrokes = 13;
    for (int k = 0; k < kStrokes; ++k) {
        Stroke s = Wander(dice);
        // Outline first, so each stroke seems to pass over the ones before it.
        for (size_t i = 0; i < s.xs.size(); ++i) canvas.Disc(s.xs[i], s.ys[i], s.radius + 1.0, c.outline);
        // Thirteen strokes share seven colours, so stroke 7 takes colour 0 again.
        Rgb colour = c.strokes[static_cast<size_t>(k) % c.strokes.size()];
        // This needs its own pass: in a single loop the next point's wider outline disc would
        // cover the colour just laid.
        for (size_t i = 0; i < s.xs.size(); ++i) canvas.Disc(s.xs[i], s.ys[i], s.radius, colour);
    }
    return canvas;
}

}  // namespace tilegen
