// depth_scene.h — the engine benchmark's pictures: kRows rows of kWidth
// brightness values 0..255, which a grey palette turns into depth levels
// brightness / 16.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ebench {

constexpr int kWidth = 1280;  // the widest row the saver renders
constexpr int kRows = 256;

enum class Scene {
    Smooth,   // a dome: long runs, the level changing slowly
    Stepped,  // terraces: runs of one level ending in sheer drops
    Busy,     // noise: a new level at every pixel
    Photo,    // the brightness of a photograph-like picture
};
const std::vector<Scene>& AllScenes();
std::string SceneName(Scene scene);

// Row-major brightness, kRows x kWidth; the same picture on every call.
const std::vector<uint8_t>& SceneBrightness(Scene scene);

}  // namespace ebench
