// x11_grab.h — taking the keyboard and the pointer for one of our windows.
#pragma once

#include <X11/Xlib.h>

namespace plat {

struct GrabResult {
    bool keyboard = false;
    bool pointer = false;
};

// Grabs both for window (events still go to our own windows as usual).
// Another client may hold them for a moment (a screen locker starting us,
// a menu closing), so a refusal is retried for a short while.
GrabResult GrabInput(::Display* display, Window window);
void ReleaseInput(::Display* display);

}  // namespace plat
