// wayland_outputs.h — the compositor's outputs, and how they make up the
// virtual screen: each output shows the part of the screen at its place, at
// its real pixel size.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <string>
#include <vector>

#include "device/box.h"
#include "device/device.h"

namespace plat {

// What an output has told of itself.
struct OutputInfo {
    int x = 0, y = 0;                  // its place in the compositor's (logical) space
    int modeWidth = 0, modeHeight = 0;  // its current mode, in pixels, before its transform
    int widthMm = 0, heightMm = 0;
    int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    int scale = 1;
};

struct Output {
    wl_output* output = nullptr;
    uint32_t globalName = 0;
    OutputInfo info;
};

// Starts listening to what the output tells.
void ListenToOutput(Output& output);

struct ScreenLayout {
    int width = 0, height = 0;
    std::vector<Box> areas;  // each output's part of the screen, in the order given
    std::vector<Monitor> monitors;  // the same, left to right
};

// The screen the outputs make: each at its pixel size, at its logical place
// times the largest scale (so that outputs never overlap and a layout of one
// scale is exact), the whole moved so that its top-left corner is 0, 0.
ScreenLayout LayOutOutputs(const std::vector<OutputInfo>& outputs);

}  // namespace plat
