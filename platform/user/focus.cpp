// focus.cpp — the keyboard focus and the mouse capture.
#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// Keeps one focus and one capture handle for the whole program. Stored handles can outlive their
// windows, so the getters return 0 for one that GetWindowPtr no longer finds. The Take functions
// act on a window and what lies within it, ForgetFocusAndCapture on that exact handle and without
// messages.
struct FocusState {
    HWND focus = 0;
    HWND capture = 0;
};

FocusState& Focus() {
    static FocusState state;
    return state;
}

bool CanTakeFocus(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    return w && !w->destroyed && w->enabled;
}

// Focus on a window of an inactive top-level window activates it first, as
// long as it is on the screen.
void ActivateTopLevelOf(HWND hwnd) {
    HWND top = TopLevelOf(hwnd);
    if (top != GetActiveWindow() && GetWindowPtr(top)->visible) ActivateWindow(top, WA_ACTIVE);
}

}  // namespace

void TakeFocusFrom(HWND hwnd) {
    if (IsWithin(GetFocus(), hwnd)) SetFocus(0);
}

void TakeCaptureFrom(HWND hwnd) {
    if (IsWithin(GetCapture(), hwnd)) Focus().capture = 0;
}

void ForgetFocusAndCapture(HWND hwnd) {
    if (Focus().focus == hwnd) Focus().focus = 0;
    if (Focus().capture == hwnd) Focus().capture = 0;
}

}  // namespace plat

HWND GetFocus(void) {
    HWND focus = plat::Focus().focus;
    return plat::GetWindowPtr(focus) ? focus : 0;
}

HWND SetFocus(HWND hwnd) {
    HWND before = GetFocus();
    if (hwnd) {
        if (!plat::CanTakeFocus(hwnd)) return 0;
        plat::ActivateTopLevelOf(hwnd);
        // Activation may have changed the target's state, so it is tested again; the focus is
        // re-read below for the same reason.
        if (!plat::CanTakeFocus(hwnd)) return before;
    }
    HWND previous = GetFocus();
    if (previous == hwnd) return before;
    // Stored before any message goes out, so a WM_KILLFOCUS handler that calls GetFocus sees the
    // new owner. If that handler moves the focus on, the WM_SETFOCUS below is skipped.
    plat::Focus().focus = hwnd;
    if (previous) SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
    if (hwnd && plat::Focus().focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, previous, 0);
    return before;
}

HWND SetCapture(HWND hwnd) {
    if (hwnd && !plat::GetWindowPtr(hwnd)) return 0;
    HWND previous = GetCapture();
    plat::Focus().capture = hwnd;
    return previous;
}

void ReleaseCapture(void) { plat::Focus().capture = 0; }

HWND GetCapture(void) {
    HWND capture = plat::Focus().capture;
    return plat::GetWindowPtr(capture) ? capture : 0;
}
