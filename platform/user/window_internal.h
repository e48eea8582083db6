// window_internal.h — windows as USER keeps them, for the parts of USER that
// build on the window manager (dialog manager, controls, message boxes, the
// open-file dialog, the help viewer) and for the headless script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/surface.h"
#include "win16/types.h"

namespace plat {

struct Window {
    HWND hwnd = 0;
    std::string className;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    UINT classStyle = 0;
    HBRUSH background = 0;
    HICON icon = 0;
    HINSTANCE instance = 0;
    RECT rect{};         // frame rectangle: screen coordinates for top-level, parent client ones for children
    HWND parent = 0;     // child windows
    HWND owner = 0;      // top-level pop-ups
    int16_t id = 0;      // child windows: the control id
    std::string text;
    bool enabled = true;
    bool visible = false;
    bool destroyed = false;       // WM_DESTROY sent, handle about to go
    std::vector<HWND> children;   // in creation (template) order
    std::vector<RECT> update;     // invalid parts, client coordinates
    bool erase = false;           // the invalid parts still need WM_ERASEBKGND
    std::unique_ptr<Surface> savedUnder;  // pop-ups: the screen beneath, put back on destruction
    LONG userLong[4] = {0, 0, 0, 0};     // window longs for the dialog manager and controls
    std::shared_ptr<void> extra;          // per-window state of dialogs and controls
};

Window* GetWindowPtr(HWND hwnd);

// Top-level windows, front first.
const std::vector<HWND>& TopLevelWindows();

// Client area on the screen, and the frame insets a style implies (caption
// bar, dialog frame, border).
RECT ClientRectOnScreen(HWND hwnd);
RECT FrameInsets(DWORD style);

// The deepest visible window at a screen point, or 0.
HWND WindowFromScreenPoint(POINT pt);

// When the program ends: every window it left goes, as Windows destroys a
// task's windows (the help viewer, a dialog never closed), so each is told
// and frees what it holds.
void DestroyRemainingWindows();

// System-modal window: while set, input outside it (and its children) is dropped.
void SetSystemModalWindow(HWND hwnd);
HWND GetSystemModalWindow();

// Paints caption bar and frame of a top-level window (dialogs, message boxes,
// viewers). Called by USER when a window is shown or its activation changes.
void PaintNonClient(HWND hwnd, bool active);

// The headless script's "control ID": the centre of that control of the active
// dialog on the screen. False when the active window has no such control.
bool FindControlCentre(int16_t id, POINT* centre);

}  // namespace plat
