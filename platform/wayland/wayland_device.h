// wayland_device.h — the Wayland back end, for wlroots compositors: the
// virtual screen shown on the compositor's outputs, with the desktop copied
// from them at start.
#pragma once

#include <memory>
#include <string>

#include "device/device.h"

namespace plat {

struct WaylandConfig {
    std::string socketPath;   // the compositor's socket
    std::string displayName;  // as $WAYLAND_DISPLAY names it, for messages
    PixelFormat format = PixelFormat::Bpp8;  // of the virtual screen
};

// Connects to the compositor. nullptr with a one-line reason when that cannot be done.
std::unique_ptr<Device> CreateWaylandDevice(const WaylandConfig& config, std::string* error);

}  // namespace plat
