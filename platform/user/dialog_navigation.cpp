// dialog_navigation.cpp — the order in which the keyboard visits controls:
// tab stops in template order, and the members of a group (from a WS_GROUP
// control up to the next one).
#include <vector>

#include "user/dialog_internal.h"

namespace plat {
namespace {

// A control the keyboard may put the focus on: visible, enabled, and not a
// static text or group box.
bool CanTakeFocus(HWND hwnd) {
    if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return false;
    return !(SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

bool HasStyle(HWND hwnd, DWORD bit) { return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & bit) != 0; }

std::vector<HWND> ControlsOf(HWND dlg) {
    const Window* w = GetWindowPtr(dlg);
    return w ? w->children : std::vector<HWND>{};
}

int IndexOf(const std::vector<HWND>& controls, HWND hwnd) {
    for (size_t i = 0; i < controls.size(); ++i) {
        if (controls[i] == hwnd) return static_cast<int>(i);
    }
    return -1;
}

// Steps from start (exclusive) through the range [first, end) with wrap-around
// and returns the first control that qualifies; start itself is tried last.
template <typename Qualifies>
HWND Step(const std::vector<HWND>& controls, int first, int end, int start, bool previous, Qualifies qualifies) {
    int n = end - first;
    for (int k = 1; k <= n; ++k) {
        int i = first + (((start - first) + (previous ? -k : k)) % n + n) % n;
        if (qualifies(controls[i])) return controls[i];
    }
    return 0;
}

}  // namespace
}  // namespace plat

HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndCtrl, BOOL fPrevious) {
    std::vector<HWND> controls = plat::ControlsOf(hwndDlg);
    if (controls.empty()) return 0;
    int start = plat::IndexOf(controls, hwndCtrl);
    int n = static_cast<int>(controls.size());
    // Without a control to start from, the first (or last) tab stop.
    if (start < 0) start = fPrevious ? 0 : n - 1;
    return plat::Step(controls, 0, n, start, fPrevious != 0, [](HWND c) {
        return plat::HasStyle(c, WS_TABSTOP) && plat::CanTakeFocus(c);
    });
}

HWND GetNextDlgGroupItem(HWND hwndDlg, HWND hwndCtrl, BOOL fPrevious) {
    std::vector<HWND> controls = plat::ControlsOf(hwndDlg);
    int at = plat::IndexOf(controls, hwndCtrl);
    if (at < 0) return 0;
    int first = at;
    while (first > 0 && !plat::HasStyle(controls[first], WS_GROUP)) --first;
    int end = at + 1;
    while (end < static_cast<int>(controls.size()) && !plat::HasStyle(controls[end], WS_GROUP)) ++end;
    HWND next = plat::Step(controls, first, end, at, fPrevious != 0, plat::CanTakeFocus);
    return next ? next : hwndCtrl;
}
