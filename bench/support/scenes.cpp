// scenes.cpp — the pictures, from fixed seeds.
#include "scenes.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

// A value in [-1, 1] for each point of an integer lattice, the same every run.
double LatticeValue(uint32_t seed, int64_t x, int64_t y) {
    // The products wrap modulo 2^64, which is well defined for unsigned values, so the hash is the
    // same on every run.
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(x) * 0xC2B2AE3D27D4EB4Full ^
                 static_cast<uint64_t>(y) * 0x165667B19E3779F9ull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    // The low 24 bits are scaled: 0 gives -1 and 0xFFFFFF a hair over 1, which still truncates to
    // 255 in the Noise scene.
    return static_cast<double>(h & 0xFFFFFF) / 0x7FFFFF - 1.0;
}

// Smoothly interpolated lattice values every `cell` pixels.
double ValueNoise(uint32_t seed, int cell, int x, int y) {
    // Takes x and y as non-negative: with cell 10, x = 25 lies in lattice column 2, halfway to
    // column 3.
    const int64_t cx = x / cell, cy = y / cell;
    // The slope is zero at 0 and 1, so neighbouring cells meet without a crease; 0.25 becomes
    // 0.15625.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = smooth(static_cast<double>(x % cell) / cell), fy = smooth(static_cast<double>(y % cell) / cell);
    const double top = LatticeValue(seed, cx, cy) + (LatticeValue(seed, cx + 1, cy) - LatticeValue(seed, cx, cy)) * fx;
    const double bottom =
        LatticeValue(seed, cx, cy + 1) + (LatticeValue(seed, cx + 1, cy + 1) - LatticeValue(seed, cx, cy + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Detail at every scale from a tenth of the picture down to single pixels,
// its strength falling as the scale shrinks, as in natural pictures.
double Detail(uint32_t seed, int width, int x, int y) {
    double sum = 0;
    // At least 1, so a picture narrower than 8 pixels still gets its single-pixel layer.
    const int largest = std::max(1, width / 8);
    // A width of 1920 gives cells of 240, 120, 60, 30, 15, 7, 3 and 1; the second has weight
    // 0.5^0.7, about 0.62. Adding cell to the seed gives each scale its own lattice.
    for (int cell = largest; cell >= 1; cell /= 2) sum += std::pow(static_cast<double>(cell) / largest, 0.7) * ValueNoise(seed + cell, cell, x, y);
    return sum;
}

// Clamps before the cast, because converting an out-of-range double to uint8_t is undefined.
uint8_t Clamp(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); }

// An ellipse centred at 60% of the width and half the height; where d2 is 0.75 the grey is 127.
uint8_t DomeGrey(int width, int height, int x, int y) {
    const double dx = (x - width * 0.6) / (width * 0.3), dy = (y - height * 0.5) / (height * 0.4);
    const double d2 = dx * dx + dy * dy;
    return d2 < 1 ? Clamp(255 * std::sqrt(1 - d2)) : 0;
}

// Rectangular terraces, each three levels above the one around it.
uint8_t TerraceGrey(int width, int height, int x, int y) {
    // Vertical distances are scaled by width / height, so the terraces keep the picture's
    // proportions.
    const int fromEdge = std::min({x, width - 1 - x, y * width / height, (height - 1 - y) * width / height});
    // At width 1200 a terrace is 100 pixels wide: 250 from the edge gives level 6 and grey 104.
    // Level 15 is the cap, grey 248.
    return static_cast<uint8_t>(std::min(15, 3 * (fromEdge / std::max(1, width / 12))) * 16 + 8);
}

uint8_t PhotoGrey(int width, int height, int x, int y) {
    // Sampling at y = 0 gives one horizon height per column, within a twentieth of the height from
    // the middle.
    const int horizon = height / 2 + static_cast<int>(height / 20.0 * ValueNoise(1, std::max(1, width / 4), x, 0));
    // The division is reached only when y < horizon, so horizon can't be zero there.
    const double base = y < horizon ? 200 - 60.0 * y / horizon : 90;
    return Clamp(base + (y < horizon ? 25 : 70) * Detail(2, width, x, y));
}

}  // namespace

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes = {Scene::Dome, Scene::Terraces, Scene::Noise, Scene::Photo};
    return scenes;
}

std::string SceneName(Scene scene) {
    switch (scene) {
        case Scene::Dome:
            return "dome";
        case Scene::Terraces:
            return "terraces";
        case Scene::Noise:
            return "noise";
        case Scene::Photo:
            break;
    }
    return "photo";
}

std::vector<uint8_t> SceneGreys(Scene scene, int width, int height) {
    std::vector<uint8_t> greys(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t& g = greys[static_cast<size_t>(y) * width + x];
            switch (scene) {
                case Scene::Dome:
                    g = DomeGrey(width, height, x, y);
                    break;
                case Scene::Terraces:
                    g = TerraceGrey(width, height, x, y);
                    break;
                case Scene::Noise:
                    g = static_cast<uint8_t>((LatticeValue(3, x, y) + 1) * 127.5);
                    break;
                case Scene::Photo:
                    g = PhotoGrey(width, height, x, y);
                    break;
            }
        }
    }
    return greys;
}

}  // namespace bench
