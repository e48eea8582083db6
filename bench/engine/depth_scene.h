// depth_scene.h — the engine benchmark's pictures: kRows rows of kWidth of
// the shared depth scenes' greys, which a grey palette turns into depth
// levels grey / 16.
#pragma once

#include <cstdint>
#include <vector>

#include "scenes.h"

namespace ebench {

constexpr int kWidth = 1280;  // the widest row the saver renders
constexpr int kRows = 256;

// Row-major greys, kRows x kWidth; the same picture on every call.
const std::vector<uint8_t>& SceneBrightness(bench::Scene scene);

}  // namespace ebench
