// control_classes.cpp — the dialog class and the control classes every
// program can use, registered on first need; and telling windows of those
// classes apart.
#include <strings.h>

#include <string>

#include "user/control_procs.h"
#include "kernel/event_log.h"
#include "user/dialog_internal.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// The dialog window's own procedure: DefDlgProc, which calls the DLGPROC.
LRESULT DialogWindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, uMsg, wParam, lParam);
}

void Register(const char* name, WNDPROC proc, UINT style, HBRUSH background) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace

void RegisterStandardClasses() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    Register(kDialogClass, DialogWindowProc, 0, white);
    Register(kButtonClass, ButtonProc, 0, 0);
    Register(kEditClass, EditProc, 0, 0);
    Register(kStaticClass, StaticProc, 0, 0);
    Register(kListBoxClass, ListBoxProc, CS_DBLCLKS, 0);
}

bool IsOfClass(HWND hwnd, const char* className) {
    const Window* w = GetWindowPtr(hwnd);
    return w && strcasecmp(w->className.c_str(), className) == 0;
}

DialogState* DialogStateOf(HWND hwnd) { return ControlState<DialogState>(hwnd, kDialogClass); }

// Parents only: a pop-up owned by a dialog is no part of it.
bool IsDescendant(HWND hwnd, HWND ancestor) {
    if (!ancestor) return false;
    const Window* w = GetWindowPtr(hwnd);
    for (HWND up = w ? w->parent : 0; up; up = GetWindowPtr(up) ? GetWindowPtr(up)->parent : 0) {
        if (up == ancestor) return true;
    }
    return false;
}

void LogCheck(HWND control, UINT state) {
    LogEvent("check " + std::to_string(GetDlgCtrlID(control)) + " " + std::to_string(state));
}

void LogEnabled(HWND control, bool enabled) {
    LogEvent("enable " + std::to_string(GetDlgCtrlID(control)) + (enabled ? " 1" : " 0"));
}

}  // namespace plat
