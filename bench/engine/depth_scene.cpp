// depth_scene.cpp — the benchmark's pictures, made deterministically.
#include "depth_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace ebench {

namespace {

// Brightness of a level, with the low bits varying along the row as the
// palette indices of a real screen do.
uint8_t LevelBrightness(int level, int x) { return (uint8_t)(level * 16 + x % 16); }

int DomeLevel(int x, int y) {
    double dx = (x - kWidth / 2) / 600.0, dy = (y - kRows / 2) / 300.0;
    double d2 = dx * dx + dy * dy;
    return d2 < 1 ? std::min(15, (int)(16 * std::sqrt(1 - d2))) : 0;
}

// Rectangular terraces three levels apart, the outermost on the far plane.
int TerraceLevel(int x, int y) {
    int fromEdge = std::min({x, kWidth - 1 - x, 4 * y, 4 * (kRows - 1 - y)});
    return std::min(15, 3 * (fromEdge / 110));
}

// Value noise: a lattice of random values every `cell` pixels, smoothly
// interpolated between them.
class ValueNoise {
public:
    ValueNoise(int cell, std::mt19937& gen) : cell_(cell), columns_(kWidth / cell + 2) {
        std::uniform_real_distribution<double> value(-1, 1);
        lattice_.resize((size_t)columns_ * (kRows / cell + 2));
        for (double& v : lattice_) v = value(gen);
    }
    double At(int x, int y) const {
        int cx = x / cell_, cy = y / cell_;
        double fx = Smooth((x % cell_) / (double)cell_), fy = Smooth((y % cell_) / (double)cell_);
        double top = Mix(Lattice(cx, cy), Lattice(cx + 1, cy), fx);
        double bottom = Mix(Lattice(cx, cy + 1), Lattice(cx + 1, cy + 1), fx);
        return Mix(top, bottom, fy);
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Mix(double a, double b, double t) { return a + (b - a) * t; }
    double Lattice(int cx, int cy) const { return lattice_[(size_t)cy * columns_ + cx]; }
    int cell_, columns_;
    std::vector<double> lattice_;
};

// Brightness with the statistics of a photograph: a sky growing darker
// towards a horizon, land below it, and detail at every scale with its
// strength falling as the scale shrinks (the 1/f spectrum of natural
// pictures), from whole objects down to single-pixel texture.
std::vector<uint8_t> PhotoLike() {
    std::mt19937 gen(2024);
    std::vector<std::pair<ValueNoise, double>> octaves;
    for (int cell = 256; cell >= 1; cell /= 2) octaves.emplace_back(ValueNoise(cell, gen), std::pow(cell / 256.0, 0.7));
    std::vector<uint8_t> picture((size_t)kWidth * kRows);
    for (int y = 0; y < kRows; y++) {
        for (int x = 0; x < kWidth; x++) {
            double detail = 0;
            for (const auto& [noise, strength] : octaves) detail += strength * noise.At(x, y);
            int horizon = kRows / 2 + (int)(20 * octaves[0].first.At(x, 0));
            double base = y < horizon ? 200 - 60.0 * y / horizon : 90;
            double value = base + (y < horizon ? 25 : 70) * detail;
            picture[(size_t)y * kWidth + x] = (uint8_t)std::clamp(value, 0.0, 255.0);
        }
    }
    return picture;
}

std::vector<uint8_t> MakeScene(Scene scene) {
    if (scene == Scene::Photo) return PhotoLike();
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> anyLevel(0, 15);
    std::vector<uint8_t> picture((size_t)kWidth * kRows);
    for (int y = 0; y < kRows; y++) {
        for (int x = 0; x < kWidth; x++) {
            int level = scene == Scene::Smooth ? DomeLevel(x, y) : scene == Scene::Stepped ? TerraceLevel(x, y) : anyLevel(gen);
            picture[(size_t)y * kWidth + x] = LevelBrightness(level, x);
        }
    }
    return picture;
}

}  // namespace

const std::vector<Scene>& AllScenes() {
    static const std::vector<Scene> scenes = {Scene::Smooth, Scene::Stepped, Scene::Busy, Scene::Photo};
    return scenes;
}

std::string SceneName(Scene scene) {
    switch (scene) {
        case Scene::Smooth: return "smooth";
        case Scene::Stepped: return "stepped";
        case Scene::Busy: return "busy";
        case Scene::Photo: return "photo";
    }
    return "?";
}

const std::vector<uint8_t>& SceneBrightness(Scene scene) {
    static std::map<Scene, std::vector<uint8_t>> made;
    auto found = made.find(scene);
    if (found == made.end()) found = made.emplace(scene, MakeScene(scene)).first;
    return found->second;
}

}  // namespace ebench
