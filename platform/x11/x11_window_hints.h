// x11_window_hints.h — what window managers and other clients are told about
// one of our windows: who made it, its title, and, for a window a window
// manager places, that it is a dialog of fixed size that draws its own
// frame and caption (the Windows 3.x look), so it wants no decorations.
#pragma once

#include <X11/Xlib.h>

#include <string>

#include "device/box.h"
#include "x11/x11_atoms.h"

namespace plat {

struct WindowDescription {
    std::string caption;     // ISO 8859-1, as the platform's text
    Box rect;                // where the program put it, at the size it has
    Window transientFor = 0; // the window of its owner, 0 for none
    bool managed = false;    // not override-redirect: a window manager places it
};

void DescribeWindow(::Display* display, Window window, const X11Atoms& atoms, const WindowDescription& description);

// WM_NAME in ISO 8859-1 and _NET_WM_NAME in UTF-8.
void SetWindowTitle(::Display* display, Window window, const X11Atoms& atoms, const std::string& caption);

}  // namespace plat
