// window_dc.h — where a window shows on the screen, and DCs that draw there.
#pragma once

#include "user/region.h"

namespace plat {

// The part of a window's client area that shows, in screen coordinates: its
// client rectangle clipped by its parents' client areas, minus the visible
// top-level windows in front of its own. Empty when it or a parent is hidden.
Region VisibleRegion(HWND hwnd);

// A window DC that draws only where the window shows and, within that, on
// area (client coordinates). 0 when no DC can be had.
HDC CreateDCForArea(HWND hwnd, const Region& area);

}  // namespace plat
