// password_gate.cpp — DLGGETPASSWORD: with protection on and a password
// stored, the user must type it into "DLG_ENTERPASSWORD" before the saver closes.
#include "password_gate.h"

#include "scrambler.h"
#include "scrnsave.h"

// Decides whether the saver may close, answering 1 without a dialog when protection is off or the
// stored password is empty. Otherwise szPassword is filled before the dialog opens, since
// CheckTypedPassword compares the scrambled typed text with it. A match ends the dialog with 1 and
// cancelling with 0; OnTryClose treats every result but 1 as a refusal.
int16_t DLGGETPASSWORD(void) {
    if (bPassword == 0) return 1;
    if (GetPrivateProfileString("ScreenSaver", "Password", "", szPassword, sizeof szPassword, CONTROL_INI) == 0)
        return 1;
    FARPROC lpfnGetPWDlgProc = MakeProcInstance((FARPROC)DLGGETPASSWORDPROC, hMainInstance);
    int16_t iResult = DialogBox(hMainInstance, "DLG_ENTERPASSWORD", hMainWindow, (DLGPROC)lpfnGetPWDlgProc);
    FreeProcInstance(lpfnGetPWDlgProc);
    return iResult;
}

static void CheckTypedPassword(HWND hwndDlg) {
    char szBuff[PASSWORD_LIMIT + 1];
    GetDlgItemText(hwndDlg, IDD_PASSWORD, szBuff, sizeof szBuff);
    ENCRYPT(szBuff);
    // On a mismatch the dialog stays open with its field emptied, and the number of tries is not
    // counted.
    if (lstrcmpi(szPassword, szBuff) == 0) {
        EndDialog(hwndDlg, 1);
        return;
    }
    MessageBox(hwndDlg, "You have entered an incorrect password.", "Invalid password", MB_OK | MB_ICONEXCLAMATION);
    SendDlgItemMessage(hwndDlg, IDD_PASSWORD, WM_SETTEXT, 0, (LPARAM)"");
}

BOOL DLGGETPASSWORDPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (uiMsg) {
        case WM_INITDIALOG:
            SendDlgItemMessage(hwndDlg, IDD_PASSWORD, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
            return TRUE;
        case WM_COMMAND:
            if (wParam == IDOK) {
                CheckTypedPassword(hwndDlg);
                return TRUE;
            }
            if (wParam == IDCANCEL) {
                EndDialog(hwndDlg, 0);
                return TRUE;
            }
            break;
    }
    return FALSE;
}
