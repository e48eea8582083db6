// depth_scene.cpp — the benchmark's depth rows.
#include "depth_scene.h"

#include <algorithm>
#include <cmath>

namespace ebench {

namespace {

// Rises 0 -> 8 over 40 pixels, holds, then drops straight back to 0.
int Plateau(int x, int left, int right) {
    if (x < left || x >= right) return 0;
    return std::min(8, (x - left) / 5);
}

int Dome(int x, int y, int cx, int cy, int radius) {
    double d2 = double(x - cx) * (x - cx) + double(y - cy) * (y - cy);
    double r2 = double(radius) * radius;
    return d2 < r2 ? (int)(15 * std::sqrt(1 - d2 / r2)) : 0;
}

// Three levels up every 40 pixels, then off the last step to the far plane.
int Stairs(int x, int left) {
    if (x < left || x >= left + 200) return 0;
    return 3 * (1 + (x - left) / 40);
}

}  // namespace

std::vector<std::vector<int16_t>> DepthScene() {
    std::vector<std::vector<int16_t>> rows(kRows, std::vector<int16_t>(kWidth));
    for (int y = 0; y < kRows; y++) {
        int shift = (int)(40 * std::sin(y / 20.0));
        for (int x = 0; x < kWidth; x++) {
            int level = std::max({Plateau(x, 150 + shift, 520 + shift), Dome(x, y, 850 - shift, kRows / 2, 200),
                                  Stairs(x, 1040 + shift / 2)});
            rows[y][x] = (int16_t)level;
        }
    }
    return rows;
}

}  // namespace ebench
