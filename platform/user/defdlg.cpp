// defdlg.cpp — DefDlgProc: the dialog window's procedure. The dialog
// procedure sees each message first; what it leaves (returns FALSE for) gets
// the dialog defaults here.
#include "user/dialog_internal.h"

namespace plat {
namespace {

void FocusSavedControl(HWND dlg, DialogState& state) {
    HWND target = state.savedFocus;
    if (!IsDescendant(target, dlg) || !IsWindowEnabled(target) || !IsWindowVisible(target))
        target = GetNextDlgTabItem(dlg, 0, FALSE);
    if (target) SetFocus(target);
}

// Closing a dialog by its system menu means Cancel.
void SendCancel(HWND dlg) {
    SendMessage(dlg, WM_COMMAND, IDCANCEL, MAKELONG(GetDlgItem(dlg, IDCANCEL), BN_CLICKED));
}

LRESULT DialogDefault(HWND dlg, DialogState& state, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_ACTIVATE:
            if (wParam != WA_INACTIVE) {
                FocusSavedControl(dlg, state);
            } else if (IsDescendant(GetFocus(), dlg)) {
                state.savedFocus = GetFocus();
            }
            return 0;
        case WM_SETFOCUS:
            FocusSavedControl(dlg, state);
            return 0;
        case WM_CLOSE:
            SendCancel(dlg);
            return 0;
        case WM_GETFONT:
            return state.font;
        default:
            return DefWindowProc(dlg, uMsg, wParam, lParam);
    }
}

}  // namespace
}  // namespace plat

LRESULT DefDlgProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    plat::DialogState* state = plat::DialogStateOf(hwndDlg);
    if (!state) return DefWindowProc(hwndDlg, uMsg, wParam, lParam);
    if (state->proc) {
        BOOL handled = state->proc(hwndDlg, uMsg, wParam, lParam);
        // The procedure may have destroyed the dialog; its state went with it.
        state = plat::DialogStateOf(hwndDlg);
        if (handled || !state) return handled;
    }
    return plat::DialogDefault(hwndDlg, *state, uMsg, wParam, lParam);
}
