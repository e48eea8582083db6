// scenes.h — the pictures the benchmarks measure on, made the same on every
// run: depth maps of four kinds, and a photograph-like desktop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/rgb_image.h"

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

// A photograph-like picture in colour: a sky over land, with detail at every
// scale and grain in each channel, so nearly every pixel differs from its
// neighbours.
plat::RgbImage PhotoColours(int width, int height);

}  // namespace bench
