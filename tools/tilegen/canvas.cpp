// canvas.cpp — drawing on the wrap-around canvas.
#include "canvas.h"

#include <cmath>

namespace tilegen {

// Draws shapes by testing the centre of each pixel in a bounding box and passing the hits to Plot,
// which folds the coordinates through Index. Shapes may therefore cross an edge and come back on
// the opposite side without clipping.
Canvas::Canvas(int size, Rgb ground) : size_(size), pixels_(static_cast<size_t>(size) * size, ground) {}

// The remainder of a negative number is negative in C++, so size_ is added before the second one:
// at size 64, x = -1 gives 63 and x = 64 gives 0.
int Canvas::Index(int x, int y) const {
    int wx = ((x % size_) + size_) % size_;
    int wy = ((y % size_) + size_) % size_;
    return wy * size_ + wx;
}

void Canvas::Disc(double cx, double cy, double r, Rgb c) {
    for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - r)); x <= static_cast<int>(std::ceil(cx + r)); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) Plot(x, y, c);
        }
    }
}

void Canvas::Ellipse(double cx, double cy, double a, double b, double angle, double thickness, Rgb c) {
    double reach = std::max(a, b) + thickness;
    double cs = std::cos(angle), sn = std::sin(angle);
    for (int y = static_cast<int>(std::floor(cy - reach)); y <= static_cast<int>(std::ceil(cy + reach)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - reach)); x <= static_cast<int>(std::ceil(cx + reach)); ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double u = (dx * cs + dy * sn) / a, v = (-dx * sn + dy * cs) / b;
            double d = std::sqrt(u * u + v * v);  // 1 on the outline
            // d is relative to the half-axes; multiplying by the shorter one turns the distance
            // from the outline into approximate pixels.
            bool inside = thickness <= 0 ? d <= 1 : std::abs(d - 1) * std::min(a, b) <= thickness / 2;
            if (inside) Plot(x, y, c);
        }
    }
}

double Dice::Uniform(double lo, double hi) {
    // The engine yields 32-bit values, so dividing by 2^32 gives a fraction from 0 up to but not
    // including 1.
    return lo + (hi - lo) * (static_cast<double>(engine_()) / 4294967296.0);
}

// n must be positive. Each call advances the engine, so adding or reordering draws changes
// everything drawn later from the same seed.
int Dice::Below(int n) { return static_cast<int>(engine_() % static_cast<uint32_t>(n)); }

}  // namespace tilegen
