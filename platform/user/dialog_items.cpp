// dialog_items.cpp — reaching a dialog's controls by id.
#include <cstring>

#include "user/dialog_internal.h"

HWND GetDlgItem(HWND hwndDlg, int16_t idControl) {
    const plat::Window* w = plat::GetWindowPtr(hwndDlg);
    if (!w) return 0;
    for (HWND child : w->children) {
        const plat::Window* c = plat::GetWindowPtr(child);
        if (c && !c->destroyed && c->id == idControl) return child;
    }
    return 0;
}

LRESULT SendDlgItemMessage(HWND hwndDlg, int16_t idDlgItem, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(hwndDlg, idDlgItem);
    return item ? SendMessage(item, uMsg, wParam, lParam) : 0;
}

void SetDlgItemText(HWND hwndDlg, int16_t idControl, LPCSTR lpsz) {
    SendDlgItemMessage(hwndDlg, idControl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpsz ? lpsz : ""));
}

// Copies at most cbMax - 1 characters and the terminator, nothing at all for
// a bound below 1; the terminator is made sure of whatever the control did.
int16_t GetDlgItemText(HWND hwndDlg, int16_t idControl, LPSTR lpsz, int16_t cbMax) {
    if (!lpsz || cbMax < 1) return 0;
    lpsz[0] = '\0';
    HWND item = GetDlgItem(hwndDlg, idControl);
    if (!item) return 0;
    SendMessage(item, WM_GETTEXT, static_cast<WPARAM>(cbMax), reinterpret_cast<LPARAM>(lpsz));
    lpsz[cbMax - 1] = '\0';
    return static_cast<int16_t>(std::strlen(lpsz));
}

void CheckDlgButton(HWND hwndDlg, int16_t idButton, UINT uCheck) {
    SendDlgItemMessage(hwndDlg, idButton, BM_SETCHECK, uCheck, 0);
}

UINT IsDlgButtonChecked(HWND hwndDlg, int16_t idButton) {
    return static_cast<UINT>(SendDlgItemMessage(hwndDlg, idButton, BM_GETCHECK, 0, 0));
}
