// depth_scene.cpp — the shared scenes at the engine benchmark's size, made once.
#include "depth_scene.h"

#include <map>

namespace ebench {

const std::vector<uint8_t>& SceneBrightness(bench::Scene scene) {
    static std::map<bench::Scene, std::vector<uint8_t>> made;
    auto found = made.find(scene);
    if (found == made.end()) found = made.emplace(scene, bench::SceneGreys(scene, kWidth, kRows)).first;
    return found->second;
}

}  // namespace ebench
