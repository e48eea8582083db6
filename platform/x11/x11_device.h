// x11_device.h — the X11 back end: the virtual screen shown on an X display,
// with the desktop captured from the root window at start.
#pragma once

#include <memory>
#include <string>

#include "device/device.h"

namespace plat {

struct X11Config {
    std::string displayName;          // as $DISPLAY names it
    PixelFormat format = PixelFormat::Bpp8;  // of the virtual screen
    unsigned long foreignWindow = 0;  // XScreenSaver's window to draw in, 0 for our own
    bool rootWindow = false;          // without a foreign window: draw the saver on the root window
    bool showFps = false;             // the frames-per-second box over the saver
    std::string searchPath;           // where to look for xscreensaver-getimage
};

// Opens the display. nullptr with a one-line reason when that cannot be done.
std::unique_ptr<Device> CreateX11Device(const X11Config& config, std::string* error);

}  // namespace plat
