// save_failure.cpp — SHOWSAVEFAILURE: a write to CONTROL.INI that failed is
// said, with the file and the reason, instead of passing for a save.
#include "scrnsave.h"

void SHOWSAVEFAILURE(HWND hwndOwner, LPCSTR lpszWhat) {
    char szText[400];
    char szReason[300];
    GetProfileWriteError(szReason, sizeof szReason);
    lstrcpyn(szText, lpszWhat, sizeof szText);
    lstrcat(szText, " ");
    lstrcpyn(szText + lstrlen(szText), szReason, (int16_t)(sizeof szText - lstrlen(szText) - 1));
    lstrcat(szText, ".");
    MessageBox(hwndOwner, szText, "Settings not saved", MB_OK | MB_ICONEXCLAMATION);
}
