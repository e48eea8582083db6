// update_region.h — the parts of windows that need painting.
#pragma once

#include "device/box.h"
#include "win16/types.h"

namespace plat {

// Adds area (client coordinates) to the window's update region, and the parts
// of its children that it covers to theirs: a parent paints over its children.
void InvalidateArea(HWND hwnd, const Box& area, bool erase);
void InvalidateWholeClient(HWND hwnd, bool erase);
// The window the next WM_PAINT is for: only that one when only is given, else
// the first showing window with an update region, parents before children.
HWND NextWindowToPaint(HWND only);

}  // namespace plat
