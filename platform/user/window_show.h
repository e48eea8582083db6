// window_show.h — windows appearing and disappearing on the shared screen.
#pragma once

#include "device/box.h"
#include "user/window_internal.h"

namespace plat {

// Makes a window visible: WM_SHOWWINDOW, the screen under an owned pop-up
// kept, the back end told, the whole client area left to be painted.
void RevealWindow(HWND hwnd);
// Hides it (notify: with WM_SHOWWINDOW): what it covered comes back, and the
// focus, the capture and the activation leave it.
void ConcealWindow(HWND hwnd, bool notify);

// Owned pop-ups keep the screen beneath them and put it back when they go,
// instead of having the windows beneath repaint.
void KeepScreenUnder(Window& w);
void PutBackScreenUnder(Window& w);
// Repaints the top-level windows in front of hwnd (inFront) or behind it
// where they meet area (screen coordinates).
void RepaintTopLevels(HWND hwnd, const Box& area, bool inFront);

}  // namespace plat
