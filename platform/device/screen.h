// screen_access.h — small questions about the virtual screen that the GDI
// calls ask on every drawing.
#pragma once

#include "gdi/surface.h"

namespace plat {

// The screen's format; 8 bits before a screen exists.
PixelFormat ScreenFormat();
bool IsScreen(const Surface& s);

}  // namespace plat
