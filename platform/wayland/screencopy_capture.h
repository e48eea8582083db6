// screencopy_capture.h — the desktop as the outputs show it, copied with the
// compositor's screencopy protocol before the saver's surfaces are mapped.
#pragma once

#include <string>

#include "image/rgb_image.h"
#include "wayland/wayland_connection.h"
#include "wayland/wayland_outputs.h"

namespace plat {

// Every output's picture at its place on the screen. Empty, with the reason
// in *why, when the compositor offers no copy or an output's copy fails.
RgbImage CaptureOutputs(Connection& connection, const ScreenLayout& layout, std::string* why);

}  // namespace plat
