// activation.cpp — the active window, SetActiveWindow, and the system-modal
// window.
#include "device/device.h"
#include "user/window_manager.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

struct ActivationState {
    HWND active = 0;
    HWND systemModal = 0;
};

ActivationState& Activation() {
    static ActivationState state;
    return state;
}

bool CanTakeActivation(HWND hwnd, HWND leaving) {
    const Window* w = GetWindowPtr(hwnd);
    return w && hwnd != leaving && !w->destroyed && w->visible && w->enabled;
}

HWND NextActive(HWND leaving) {
    const Window* w = GetWindowPtr(leaving);
    if (w && CanTakeActivation(w->owner, leaving)) return w->owner;
    for (HWND top : ZOrder()) {
        if (CanTakeActivation(top, leaving)) return top;
    }
    return 0;
}

void PaintFrameIfShowing(HWND hwnd, bool active) {
    if (IsWindowVisible(hwnd)) PaintNonClient(hwnd, active);
}

}  // namespace

HWND ActivateWindow(HWND hwnd, WPARAM how) {
    HWND previous = GetActiveWindow();
    if (hwnd == previous) return previous;
    Activation().active = hwnd;
    if (previous) {
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(hwnd, 0));
        PaintFrameIfShowing(previous, false);
    }
    // A handler of the deactivation may have moved the activation on itself.
    if (Activation().active != hwnd || !GetWindowPtr(hwnd)) return previous;
    BringToFront(hwnd);
    PaintFrameIfShowing(hwnd, true);
    TheDevice().WindowActivated(hwnd);
    SendMessage(hwnd, WM_ACTIVATE, how, MAKELPARAM(previous, 0));
    // The newly active window takes the keyboard unless it already put the
    // focus on one of its own windows (a dialog on one of its controls).
    if (Activation().active == hwnd && GetWindowPtr(hwnd) && !IsWithin(GetFocus(), hwnd)) SetFocus(hwnd);
    return previous;
}

void DeactivateAll() {
    HWND previous = GetActiveWindow();
    if (!previous) return;
    Activation().active = 0;
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, 0);
    PaintFrameIfShowing(previous, false);
    SetFocus(0);
}

void MoveActivationFrom(HWND leaving) {
    if (GetActiveWindow() != leaving) return;
    if (HWND next = NextActive(leaving)) {
        ActivateWindow(next, WA_ACTIVE);
    } else {
        DeactivateAll();
    }
}

bool InsideSystemModal(HWND hwnd) {
    HWND modal = GetSystemModalWindow();
    if (!modal) return true;
    HWND top = TopLevelOf(hwnd);
    return top == modal || IsOwnedBy(top, modal);
}

void ForgetActivation(HWND hwnd) {
    if (Activation().active == hwnd) Activation().active = 0;
    if (Activation().systemModal == hwnd) Activation().systemModal = 0;
}

void SetSystemModalWindow(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (hwnd && (!w || !IsTopLevel(*w))) return;
    HWND previous = GetSystemModalWindow();
    Activation().systemModal = hwnd;
    // The back end grabs input for a system-modal window, and lets go after.
    ReportWindowShown(previous);
    ReportWindowShown(hwnd);
}

HWND GetSystemModalWindow() { return GetWindowPtr(Activation().systemModal) ? Activation().systemModal : 0; }

}  // namespace plat

HWND GetActiveWindow(void) {
    HWND active = plat::Activation().active;
    return plat::GetWindowPtr(active) ? active : 0;
}

HWND SetActiveWindow(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || w->destroyed || !plat::IsTopLevel(*w)) return 0;
    return plat::ActivateWindow(hwnd, WA_ACTIVE);
}
