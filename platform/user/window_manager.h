// window_manager.h — activation, z-order, focus and capture, as the rest of
// USER moves them when windows are shown, hidden, disabled or destroyed.
#pragma once

#include "win16/types.h"

namespace plat {

// Activates a top-level window (how: WA_ACTIVE or WA_CLICKACTIVE); returns
// the window that was active.
HWND ActivateWindow(HWND hwnd, WPARAM how);
// Another program took the activation: nothing of ours is active.
void DeactivateAll();
// The active window is going away: activation moves to its owner, else to the
// front-most window that can take it, else nowhere.
void MoveActivationFrom(HWND leaving);

// Puts a top-level window in front, with the pop-ups it owns in front of it,
// and repaints what of them was covered before.
void BringToFront(HWND hwnd);

// Input may reach hwnd: no system-modal window is set, or hwnd belongs to it
// or to a pop-up it owns.
bool InsideSystemModal(HWND hwnd);

// The focus and the capture leave hwnd and its descendants.
void TakeFocusFrom(HWND hwnd);
void TakeCaptureFrom(HWND hwnd);
// A window is freed: no state may keep naming it.
void ForgetActivation(HWND hwnd);
void ForgetFocusAndCapture(HWND hwnd);

// Tells the back end where a visible top-level window is and what it is.
void ReportWindowShown(HWND hwnd);

}  // namespace plat
