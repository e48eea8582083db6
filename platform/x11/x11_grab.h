// x11_grab.h — taking the keyboard and the pointer for one of our windows.
#pragma once

#include <X11/Xlib.h>

namespace plat {

struct GrabResult {
    bool keyboard = false;
    bool pointer = false;
    bool Both() const { return keyboard && pointer; }
};

// Grabs both for window (events still go to our own windows as usual), the
// pointer showing cursor wherever it is (None: the cursor of the window it
// is in). Another client may hold them for a moment (a screen locker
// starting us, a menu closing), so a refusal is tried again, up to attempts
// times in all, a short pause apart.
GrabResult GrabInput(::Display* display, Window window, Cursor cursor, int attempts);
void ReleaseInput(::Display* display);
// The cursor the pointer grab shows, while it is held.
void ChangeGrabCursor(::Display* display, Cursor cursor);

// Attempts for a grab when the saver starts: about a second.
constexpr int kStartGrabAttempts = 50;

}  // namespace plat
