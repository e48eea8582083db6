// start_settings.h — the VELKORA_* environment that shapes a run: back end,
// screen, clock and, when headless, the desktop picture and the script.
#pragma once

#include <string>

#include "display/platform_start.h"

namespace plat {

enum class Backend : uint8_t { Headless, X11 };

struct StartSettings {
    Backend backend = Backend::Headless;
    HeadlessConfig headless;       // script: the commands VELKORA_SCRIPT gives, as text
    bool scriptGiven = false;      // false: the run uses the default script
    std::string screenshotPath = "velkora-screen.png";
};

constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 8192;
constexpr uint32_t kMaxTickMs = 1000;

// Reads the environment. x11Built says whether this build has the X11 back
// end, which is then the default when $DISPLAY is set. False with a one-line
// message on a bad value.
bool ReadStartSettings(bool x11Built, StartSettings* settings, std::string* error);

}  // namespace plat
