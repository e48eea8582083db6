// x11_getimage.h — the desktop picture under XScreenSaver: its helper
// xscreensaver-getimage paints a snapshot of the desktop (or whatever the
// user's XScreenSaver settings allow) into our window, as for its own hacks.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace plat {

// Runs xscreensaver-getimage on window when it is installed (found in the
// directories of searchPath, as $PATH lists them) and waits for it a bounded
// time. False when it is not there or failed.
bool RunXScreenSaverGetImage(Window window, const std::string& searchPath);

}  // namespace plat
