// icon.cpp — the program's icon: an almond-shaped eye filled with random
// coloured dots, as a stereogram is, with a dotted iris and a black pupil.
#include <cmath>

#include "motifs.h"
#include "tile_palette.h"

namespace tilegen {
namespace {

constexpr Rgb kTransparent = Cube(5, 0, 5);
constexpr double kMiddle = kIconSize / 2.0;

bool InEye(int x, int y) {
    double u = (x + 0.5 - kMiddle) / 15.0;
    double lid = 10.0 * (1 - u * u);
    return std::abs(u) < 1 && std::abs(y + 0.5 - kMiddle) <= lid;
}

bool OnEyeEdge(int x, int y) {
    return InEye(x, y) && !(InEye(x - 1, y) && InEye(x + 1, y) && InEye(x, y - 1) && InEye(x, y + 1));
}

}  // namespace

Canvas Icon() {
    static const Rgb kDots[] = {Cube(5, 0, 0), Cube(5, 5, 0), Cube(0, 4, 0), Cube(5, 3, 0), Cube(5, 5, 5)};
    static const Rgb kIris[] = {Cube(0, 0, 5), Cube(0, 2, 5), Cube(0, 1, 3), Cube(1, 4, 5)};
    Canvas canvas(kIconSize, kTransparent);
    Dice dice(1);
    // Dots of 2x2 pixels over the white of the eye and the iris.
    for (int y = 0; y < kIconSize; y += 2) {
        for (int x = 0; x < kIconSize; x += 2) {
            bool iris = std::hypot(x + 1 - kMiddle, y + 1 - kMiddle) <= 7.5;
            Rgb c = iris ? kIris[dice.Below(std::size(kIris))] : kDots[dice.Below(std::size(kDots))];
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (InEye(x + dx, y + dy)) canvas.Plot(x + dx, y + dy, c);
        }
    }
    canvas.Disc(kMiddle, kMiddle, 3.2, Cube(0, 0, 0));
    canvas.Disc(kMiddle - 2.5, kMiddle - 2.5, 1.3, Cube(5, 5, 5));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (OnEyeEdge(x, y)) canvas.Plot(x, y, Cube(0, 0, 0));
    return canvas;
}

}  // namespace tilegen
