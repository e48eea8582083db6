// kaleidoscope.cpp — tiles 795 and 796: fine-grained textures mirrored about
// the tile's centre lines (and, for 795, its diagonals). The edges are mirror
// lines as well, so the tiles join seamlessly.
#include <cmath>
#include <numbers>
#include <vector>

#include "motifs.h"
#include "tile_palette.h"

namespace tilegen {
namespace {

constexpr double kHalf = kTileSize / 2.0;

// Draws a disc and its seven mirror images about the centre lines and diagonals.
void MirroredDisc(Canvas& canvas, double u, double v, double r, Rgb c) {
    for (int flip = 0; flip < 8; ++flip) {
        double a = (flip & 1) ? -u : u;
        double b = (flip & 2) ? -v : v;
        if (flip & 4) std::swap(a, b);
        canvas.Disc(kHalf + a, kHalf + b, r, c);
    }
}

}  // namespace

Canvas ConfettiKaleidoscope() {
    static const Rgb kColours[] = {Cube(5, 0, 0), Cube(5, 5, 0), Cube(0, 4, 0), Cube(0, 2, 5), Cube(5, 5, 5),
                                   Cube(5, 2, 0), Cube(4, 0, 5), Cube(0, 5, 5), Cube(5, 2, 4)};
    Canvas canvas(kTileSize, Cube(0, 0, 1));
    Dice dice(795);
    constexpr int kDiscs = 90;
    for (int i = 0; i < kDiscs; ++i) {
        double u = dice.Uniform(0, kHalf), v = dice.Uniform(0, kHalf);
        double r = dice.Uniform(0.8, 2.6);
        MirroredDisc(canvas, u, v, r, kColours[dice.Below(std::size(kColours))]);
    }
    return canvas;
}

Canvas BandKaleidoscope() {
    static const Rgb kBands[] = {Cube(0, 0, 0), Cube(5, 0, 2), Cube(5, 4, 0), Cube(0, 0, 3), Cube(0, 5, 3),
                                 Cube(5, 5, 5), Cube(3, 0, 4), Cube(5, 2, 0), Cube(0, 3, 5), Cube(2, 5, 0)};
    // A sum of cosines of whole frequencies over the tile: periodic, and even
    // in u and v, hence mirror-symmetric.
    struct Wave {
        int k, l;
        double weight;
    };
    Dice dice(796);
    std::vector<Wave> waves;
    for (int i = 0; i < 10; ++i) waves.push_back({1 + dice.Below(6), 1 + dice.Below(6), dice.Uniform(-1, 1)});

    Canvas canvas(kTileSize, Rgb{});
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            double u = x + 0.5 - kHalf, v = y + 0.5 - kHalf;
            double field = 0;
            for (const Wave& w : waves)
                field += w.weight * std::cos(2 * std::numbers::pi * w.k * u / kTileSize) *
                         std::cos(2 * std::numbers::pi * w.l * v / kTileSize);
            auto band = static_cast<int>(std::floor(field * 4 + 100));
            canvas.Plot(x, y, kBands[band % std::size(kBands)]);
        }
    }
    return canvas;
}

}  // namespace tilegen
