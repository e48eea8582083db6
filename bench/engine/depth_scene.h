// depth_scene.h — a picture's worth of depth rows for the engine benchmark.
#pragma once

#include <cstdint>
#include <vector>

namespace ebench {

constexpr int kWidth = 1280;  // the widest row the saver renders
constexpr int kRows = 256;

// kRows rows of kWidth levels 0..15: a far background, a plateau with sloped
// sides and a sheer drop, a dome, and a staircase falling back to the far
// plane, shifting from row to row as the objects of a picture do.
std::vector<std::vector<int16_t>> DepthScene();

}  // namespace ebench
