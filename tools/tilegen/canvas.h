// canvas.h — a square RGB picture that wraps around at its edges, so that
// whatever is drawn on it tiles seamlessly.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "image/rgb_image.h"

namespace tilegen {

using plat::Rgb;

class Canvas {
public:
    Canvas(int size, Rgb ground);

    int Size() const { return size_; }
    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Plot(int x, int y, Rgb c) { pixels_[Index(x, y)] = c; }

    // Pixels whose centres lie within radius r of (cx, cy).
    void Disc(double cx, double cy, double r, Rgb c);
    // An ellipse with half-axes a, b turned by angle (radians): filled when
    // thickness <= 0, else a ring of that width along its outline.
    void Ellipse(double cx, double cy, double a, double b, double angle, double thickness, Rgb c);

private:
    int Index(int x, int y) const;
    int size_;
    std::vector<Rgb> pixels_;
};

// The pictures are the same on every run: one fixed seed per picture.
class Dice {
public:
    explicit Dice(uint32_t seed) : engine_(seed) {}
    double Uniform(double lo, double hi);
    int Below(int n);  // 0 .. n-1

private:
    std::mt19937 engine_;
};

}  // namespace tilegen
