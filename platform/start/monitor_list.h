// monitor_list.h — the monitors of the headless screen, as VELKORA_MONITORS
// gives them: the geometry that `xrandr --setmonitor` takes, one monitor after
// another, "WxH+X+Y" or with its size in millimetres "W/MMxH/MM+X+Y",
// separated by commas.
#pragma once

#include <string>
#include <vector>

#include "device/device.h"

namespace plat {

constexpr size_t kMaxMonitors = 16;

// The monitors of text on a screenWidth x screenHeight screen, left to
// right. False with a one-line message when one is malformed, leaves the
// screen or overlaps another, or when there are more than kMaxMonitors.
bool ParseMonitorList(const std::string& text, int screenWidth, int screenHeight, std::vector<Monitor>* monitors,
                      std::string* error);

}  // namespace plat
