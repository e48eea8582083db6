// ornament.cpp — tile 794: a rosette framed by beads, with quarter rosettes in
// the corners and diamonds on the edges, over a diagonal lattice. Every layer
// depends only on |u| and |v| (distances from the centre lines), so the tile
// is mirror-symmetric and its edges, being mirror lines too, join seamlessly.
#include <cmath>
#include <numbers>

#include "motifs.h"
#include "tile_palette.h"

namespace tilegen {
namespace {

constexpr double kHalf = kTileSize / 2.0;

// Inside a petalled shape of the given radius, counted in bands from the
// middle outwards; -1 outside.
int PetalBand(double u, double v, double radius, int petals, double bandWidth) {
    double r = std::hypot(u, v);
    double theta = std::atan2(v, u);
    double edge = radius * (0.55 + 0.45 * std::abs(std::cos(petals * theta / 2)));
    return r <= edge ? static_cast<int>(r / bandWidth) : -1;
}

// Diagonal lines eight pixels apart, the diamonds between them in two colours.
Rgb Lattice(double u, double v) {
    auto p = static_cast<int>(std::floor(u + v)), q = static_cast<int>(std::floor(u - v));
    auto cell = [](int a) { return a >= 0 ? a / 8 : (a - 7) / 8; };
    if (p - 8 * cell(p) == 0 || q - 8 * cell(q) == 0) return Cube(0, 4, 4);
    return ((cell(p) + cell(q)) % 2) ? Cube(0, 0, 2) : Cube(1, 0, 3);
}

Rgb OrnamentAt(double u, double v) {
    static const Rgb kRosette[] = {Cube(5, 5, 5), Cube(5, 5, 0), Cube(5, 3, 0), Cube(5, 0, 0), Cube(3, 0, 1)};
    static const Rgb kCorner[] = {Cube(5, 5, 5), Cube(0, 5, 2), Cube(0, 3, 0), Cube(0, 5, 5)};
    double au = std::abs(u), av = std::abs(v);
    double r = std::hypot(u, v);

    int band = PetalBand(u, v, 19, 8, 4);
    if (band >= 0) return kRosette[band % 5];
    if (r >= 21 && r < 23.5) return Cube(5, 4, 0);
    // Sixteen beads on a circle around the rosette.
    double beadAngle = std::round(std::atan2(v, u) / (std::numbers::pi / 8)) * (std::numbers::pi / 8);
    if (std::hypot(u - 26.5 * std::cos(beadAngle), v - 26.5 * std::sin(beadAngle)) <= 2.2) return Cube(5, 0, 5);

    int cornerBand = PetalBand(kHalf - au, kHalf - av, 13, 8, 3);
    if (cornerBand >= 0) return kCorner[cornerBand % 4];
    // Diamonds on the middle of each edge.
    double edgeDiamond = std::min(au + (kHalf - av), av + (kHalf - au));
    if (edgeDiamond <= 3) return Cube(5, 5, 5);
    if (edgeDiamond <= 7) return Cube(5, 0, 3);
    return Lattice(u, v);
}

}  // namespace

Canvas Ornament() {
    Canvas canvas(kTileSize, Rgb{});
    for (int y = 0; y < kTileSize; ++y)
        for (int x = 0; x < kTileSize; ++x) canvas.Plot(x, y, OrnamentAt(x + 0.5 - kHalf, y + 0.5 - kHalf));
    return canvas;
}

}  // namespace tilegen
