// change_password.cpp — DLGSETPASSWORD: asks for the old password (when one
// is stored) and the new one twice, and stores its scrambled form at once.
#include "change_password.h"

#include "password_gate.h"
#include "scrambler.h"
#include "scrnsave.h"

// Loads the stored scrambled password into szPassword, then runs a modal dialog and returns its
// result. The load has to come first, because OnInitDialog and OnOK both test szPassword to decide
// whether an old password is needed; a missing key reads as an empty string. OnOK scrambles the
// typed text and compares scrambled forms, then writes the new one to CONTROL.INI. szPassword
// keeps the old form until the file is next read.
int16_t DLGSETPASSWORD(void) {
    GetPrivateProfileString("ScreenSaver", "Password", "", szPassword, sizeof szPassword, CONTROL_INI);
    FARPROC lpfnSetPWDlgProc = MakeProcInstance((FARPROC)DLGSETPASSWORDPROC, hMainInstance);
    int16_t iResult = DialogBox(hMainInstance, "DLG_CHANGEPASSWORD", hMainWindow, (DLGPROC)lpfnSetPWDlgProc);
    FreeProcInstance(lpfnSetPWDlgProc);
    return iResult;
}

static void Refuse(HWND hwndDlg, LPCSTR lpszText) {
    MessageBox(hwndDlg, lpszText, "Invalid password", MB_OK | MB_ICONEXCLAMATION);
}

static void EmptyField(HWND hwndDlg, int16_t id) { SendDlgItemMessage(hwndDlg, id, WM_SETTEXT, 0, (LPARAM) ""); }

// EndDialog is reached only after a successful write, so a failed check or write leaves the dialog
// open for another try.
static BOOL OnOK(HWND hwndDlg) {
    char szBuff1[PASSWORD_LIMIT + 1] = "";
    char szBuff2[PASSWORD_LIMIT + 1] = "";
    if (szPassword[0] != '\0') {
        GetDlgItemText(hwndDlg, IDD_OLDPASSWORD, szBuff1, sizeof szBuff1);
        ENCRYPT(szBuff1);
        // Case is ignored because ENCRYPT leaves a one-character password as typed; longer ones it
        // has already upper-cased.
        if (lstrcmpi(szBuff1, szPassword) != 0) {
            Refuse(hwndDlg, "You have entered an incorrect old password.");
            EmptyField(hwndDlg, IDD_OLDPASSWORD);
            return FALSE;
        }
    }
    GetDlgItemText(hwndDlg, IDD_NEWPASSWORD, szBuff1, sizeof szBuff1);
    GetDlgItemText(hwndDlg, IDD_RETYPEPASSWORD, szBuff2, sizeof szBuff2);
    // Compared before scrambling, so "Abc" and "aBC" agree, as they would scramble alike. Two
    // empty fields agree too: an empty value is stored, and DLGGETPASSWORD then asks for nothing.
    if (lstrcmpi(szBuff1, szBuff2) != 0) {
        Refuse(hwndDlg, "You have entered an incorrect new password.");
        EmptyField(hwndDlg, IDD_NEWPASSWORD);
        EmptyField(hwndDlg, IDD_RETYPEPASSWORD);
        return FALSE;
    }
    ENCRYPT(szBuff1);
    if (!WritePrivateProfileString("ScreenSaver", "Password", szBuff1, CONTROL_INI)) {
        SHOWSAVEFAILURE(hwndDlg, "The new password was not saved.");
        return FALSE;
    }
    EndDialog(hwndDlg, 1);
    return TRUE;
}

static BOOL OnInitDialog(HWND hwndDlg) {
    // The limit of 20 characters plus the NUL fills the 21-byte buffers of OnOK exactly.
    SendDlgItemMessage(hwndDlg, IDD_OLDPASSWORD, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
    SendDlgItemMessage(hwndDlg, IDD_NEWPASSWORD, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
    SendDlgItemMessage(hwndDlg, IDD_RETYPEPASSWORD, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
    // These controls are only enabled here, so with no stored password they keep the state the
    // dialog template gives them.
    if (szPassword[0] != '\0') {
        EnableWindow(GetDlgItem(hwndDlg, IDD_OLDPASSWORD), TRUE);
        EnableWindow(GetDlgItem(hwndDlg, IDD_OLDLABEL), TRUE);
    }
    return TRUE;
}

BOOL DLGSETPASSWORDPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam) {
    (void)lParam;
    switch (uiMsg) {
        case WM_INITDIALOG:
            return OnInitDialog(hwndDlg);
        case WM_COMMAND:
            switch (wParam) {
                case IDOK:
                    return OnOK(hwndDlg);
                case IDCANCEL:
                    WinHelp(hwndDlg, "CONTROL.HLP", HELP_QUIT, 0);
                    EndDialog(hwndDlg, 0);
                    return TRUE;
                case IDD_PASSWORDHELP:
                    WinHelp(hwndDlg, "CONTROL.HLP", HELP_CONTEXT, PASSWORD_HELP_CONTEXT);
                    return TRUE;
            }
            break;
    }
    return FALSE;
}
