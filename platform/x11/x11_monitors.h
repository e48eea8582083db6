// x11_monitors.h — the monitors of the X screen, and word when their layout
// changes: RandR 1.5's monitors, else Xinerama's screens, else the whole
// screen; RandR's notifications of screen, CRTC and output changes.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "device/device.h"

namespace plat {

// The monitors that show part of area (root coordinates: the screen, or the
// window XScreenSaver gave us), in area's own coordinates, left to right.
// Mirrored monitors (one overlapping another already taken) count once.
// Never empty: without a monitor there, area itself is one.
std::vector<Monitor> QueryMonitors(::Display* display, const Box& area);

// Asks RandR, when the server has it, to tell of layout changes.
class LayoutWatch {
public:
    explicit LayoutWatch(::Display* display);
    // True for a notification of a layout change (and brings Xlib's idea
    // of the screen up to date).
    bool Changed(XEvent& e) const;

private:
    int eventBase_ = -1;
};

}  // namespace plat
