// x11_display.h — the X11 back end: the virtual screen shown on an X display,
// with the desktop captured from the root window at start.
#pragma once

#include <memory>
#include <string>

#include "display/display.h"

namespace plat {

// Opens $DISPLAY. nullptr with a one-line reason when that cannot be done.
std::unique_ptr<Display> CreateX11Display(std::string* error);

}  // namespace plat
