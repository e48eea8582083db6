// scenes.h — the depth maps the benchmarks measure on, of four kinds, made
// the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

enum class Scene : uint8_t {
    Dome,      // smooth: the depth changing slowly over long runs
    Terraces,  // stepped: runs of one depth ending in sheer drops
    Noise,     // busy: a new depth at every pixel
    Photo,     // a photograph's brightness (generated, not a real photograph)
};
const std::vector<Scene>& AllScenes();
std::string SceneName(Scene scene);

// Greys, row-major, brighter nearer.
std::vector<uint8_t> SceneGreys(Scene scene, int width, int height);

}  // namespace bench
