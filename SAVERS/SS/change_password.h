// change_password.h — the change-password dialog "DLG_CHANGEPASSWORD".
#pragma once

#include "win16.h"

// 1 when a new password was stored, 0 when cancelled, -1 when the dialog
// could not be made.
int16_t DLGSETPASSWORD(void);
BOOL DLGSETPASSWORDPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);

#define IDD_OLDLABEL 200
#define IDD_OLDPASSWORD 201
#define IDD_NEWPASSWORD 202
#define IDD_RETYPEPASSWORD 203
#define IDD_PASSWORDHELP 204
#define PASSWORD_HELP_CONTEXT 9000
