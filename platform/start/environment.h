// environment.h — the start settings of a run from its environment: VELKORA_*
// (the back end, screen, clock, script, files), WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR, DISPLAY, XSCREENSAVER_WINDOW, XDG_CONFIG_HOME, HOME and
// PATH. Nothing else in the platform reads the environment.
#pragma once

#include <string>

#include "start/start_settings.h"

namespace plat {

// The display back ends this build has.
struct BuiltBackends {
    bool x11 = false;
    bool wayland = false;
};

// Reads the environment into *settings. Without VELKORA_BACKEND the back end
// is Wayland when $WAYLAND_DISPLAY is set, else X11 when $DISPLAY is set
// (each only when built), else headless. False with a one-line message on a
// bad value.
bool ReadStartSettings(const BuiltBackends& built, StartSettings* settings, std::string* error);

// A window id as X programs write it: decimal or 0x hexadecimal, not 0.
bool ParseWindowId(const std::string& text, unsigned long* id);

// The Windows directory: $VELKORA_WINDIR, else $XDG_CONFIG_HOME/velkora, else
// HOME/.config/velkora; empty when not even a home directory is known.
std::string WindowsDirectoryFor(const std::string& windir, const std::string& configHome, const std::string& home);

}  // namespace plat
