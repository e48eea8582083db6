// hit_test.cpp — which window lies at a screen point, and where a dialog's
// control is (for the headless script's "control ID").
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// Within a parent, the child created first lies on top, and a child shows
// only inside its parent's client area.
HWND DeepestAt(HWND hwnd, POINT pt) {
    const Window* w = GetWindowPtr(hwnd);
    if (!ClientBoxOnScreen(hwnd).Holds(pt.x, pt.y)) return hwnd;
    for (HWND child : w->children) {
        if (GetWindowPtr(child)->visible && WindowBoxOnScreen(child).Holds(pt.x, pt.y)) return DeepestAt(child, pt);
    }
    return hwnd;
}

HWND FindDescendantWithId(HWND hwnd, int16_t id) {
    for (HWND each : Subtree(hwnd)) {
        if (each != hwnd && GetWindowPtr(each)->id == id) return each;
    }
    return 0;
}

}  // namespace

HWND WindowFromScreenPoint(POINT pt) {
    for (HWND top : ZOrder()) {
        if (GetWindowPtr(top)->visible && WindowBoxOnScreen(top).Holds(pt.x, pt.y)) return DeepestAt(top, pt);
    }
    return 0;
}

bool FindControlCentre(int16_t id, POINT* centre) {
    HWND active = GetActiveWindow();
    HWND control = active ? FindDescendantWithId(active, id) : 0;
    if (!control || !centre) return false;
    Box box = ClientBoxOnScreen(control);
    *centre = POINT{static_cast<int16_t>((box.left + box.right) / 2), static_cast<int16_t>((box.top + box.bottom) / 2)};
    return true;
}

}  // namespace plat
