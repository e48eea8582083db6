// change_password.h — the change-password dialog "DLG_CHANGEPASSWORD".
#pragma once

#include "scrnsave.h"

// Declares the procedure DLGSETPASSWORD runs and the control numbers that the dialog template has
// to use.
BOOL DLGSETPASSWORDPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);

#define IDD_OLDLABEL 200
#define IDD_OLDPASSWORD 201
#define IDD_NEWPASSWORD 202
#define IDD_RETYPEPASSWORD 203
#define IDD_PASSWORDHELP 204
#define PASSWORD_HELP_CONTEXT 9000
