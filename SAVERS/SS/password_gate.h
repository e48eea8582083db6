// password_gate.h — the screen-saver password asked for before closing.
#pragma once

#include "win16.h"

// 1 when the saver may close, 0 when the user cancelled, -1 when the dialog
// could not be made.
int16_t DLGGETPASSWORD(void);
BOOL DLGGETPASSWORDPROC(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);

#define IDD_PASSWORD 201
#define PASSWORD_LIMIT 20
