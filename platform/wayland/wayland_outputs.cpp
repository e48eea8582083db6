// wayland_outputs.cpp — wl_output's events, and the screen of the outputs.
#include "wayland/wayland_outputs.h"

#include <algorithm>
#include <climits>

namespace plat {
namespace {

OutputInfo& Info(void* data) { return static_cast<Output*>(data)->info; }

// Each event overwrites the fields it carries, so info holds the latest values. A layout computed
// earlier does not follow.
const wl_output_listener kOutputListener = {
    .geometry = [](void* data, wl_output*, int32_t x, int32_t y, int32_t widthMm, int32_t heightMm, int32_t,
                   const char*, const char*, int32_t transform) {
        OutputInfo& info = Info(data);
        info.x = x;
        info.y = y;
        info.widthMm = widthMm;
        info.heightMm = heightMm;
        info.transform = transform;
    },
    .mode = [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
        // A compositor may list other modes too; only the current one gives the size.
        if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
        Info(data).modeWidth = width;
        Info(data).modeHeight = height;
    },
    .done = [](void*, wl_output*) {},
    .scale = [](void* data, wl_output*, int32_t factor) { Info(data).scale = std::max(factor, 1); },
    .name = [](void*, wl_output*, const char*) {},
    .description = [](void*, wl_output*, const char*) {},
};

// True where width and height change places. A half turn or a plain flip keeps them.
bool QuarterTurned(int32_t transform) {
    switch (transform) {
        case WL_OUTPUT_TRANSFORM_90:
        case WL_OUTPUT_TRANSFORM_270:
        case WL_OUTPUT_TRANSFORM_FLIPPED_90:
        case WL_OUTPUT_TRANSFORM_FLIPPED_270:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The listener keeps the address of output, which therefore must neither move nor go away while
// events can arrive.
void ListenToOutput(Output& output) { wl_output_add_listener(output.output, &kOutputListener, &output); }

// Takes two passes, as the offset is known only once every output is placed. An empty list gives a
// 0 by 0 screen.
ScreenLayout LayOutOutputs(const std::vector<OutputInfo>& outputs) {
    ScreenLayout layout;
    int scale = 1, left = INT_MAX, top = INT_MAX;
    for (const OutputInfo& o : outputs) scale = std::max(scale, o.scale);
    for (const OutputInfo& o : outputs) {
        const bool turned = QuarterTurned(o.transform);
        // A 1920x1080 mode turned by 90 degrees takes 1080x1920 here. The lower bound of 1 keeps
        // the box from being empty when no current mode was told.
        const int width = std::max(turned ? o.modeHeight : o.modeWidth, 1);
        const int height = std::max(turned ? o.modeWidth : o.modeHeight, 1);
        // Only the place is scaled, not the size. With scales 1 and 2, an output at logical x 1920
        // starts at 3840; a scale-1 neighbour 1920 wide at 0 leaves a gap from 1920 to 3840.
        layout.areas.push_back(Box{o.x * scale, o.y * scale, o.x * scale + width, o.y * scale + height});
        left = std::min(left, o.x * scale);
        top = std::min(top, o.y * scale);
    }
    for (size_t i = 0; i < layout.areas.size(); ++i) {
        Box& area = layout.areas[i];
        // An output left of the origin, say at -1920, moves to 0 and one at 0 moves to 1920.
        area = Offset(area, -left, -top);
        layout.width = std::max(layout.width, area.right);
        layout.height = std::max(layout.height, area.bottom);
        const bool turned = QuarterTurned(outputs[i].transform);
        layout.monitors.push_back(Monitor{area, turned ? outputs[i].heightMm : outputs[i].widthMm,
                                          turned ? outputs[i].widthMm : outputs[i].heightMm});
    }
    // Only monitors is sorted; areas has to keep the order of the outputs, because ShowSaver pairs
    // the two by index.
    std::stable_sort(layout.monitors.begin(), layout.monitors.end(), [](const Monitor& a, const Monitor& b) {
        return a.area.left != b.area.left ? a.area.left < b.area.left : a.area.top < b.area.top;
    });
    return layout;
}

}  // namespace plat
