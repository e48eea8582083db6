// environment.h — the start settings of a run from its environment: VELKORA_*
// (the back end, screen, clock, script, files), DISPLAY, XSCREENSAVER_WINDOW,
// XDG_CONFIG_HOME, HOME and PATH. Nothing else in the platform reads the
// environment.
#pragma once

#include <string>

#include "start/start_settings.h"

namespace plat {

// Reads the environment into *settings. x11Built says whether this build has
// the X11 back end, which is then the default when $DISPLAY is set. False
// with a one-line message on a bad value.
bool ReadStartSettings(bool x11Built, StartSettings* settings, std::string* error);

// The Windows directory: $VELKORA_WINDIR, else $XDG_CONFIG_HOME/velkora, else
// HOME/.config/velkora; empty when not even a home directory is known.
std::string WindowsDirectoryFor(const std::string& windir, const std::string& configHome, const std::string& home);

}  // namespace plat
