// config_dialog.h — the configuration dialog "DLG_SCRNSAVECONFIGURE".
#pragma once

#include "win16.h"

BOOL REGISTERDIALOGCLASSES(HINSTANCE hInstance);
BOOL SCREENSAVERCONFIGUREDIALOG(HWND hwndDlg, UINT uiMsg, WPARAM wParam, LPARAM lParam);
void SetButtons(HWND hdlg);
// Runs the open-file dialog; TRUE when the buffer (200 bytes) holds a path.
BOOL GetBitMapName(LPSTR BitMapName);

// Control ids of the dialog.
#define IDD_SETPASSWORD 201
#define IDD_PASSWORDPROTECTED 202
#define IDD_USEDESKTOP 203
#define IDD_USEBITMAP 204
#define IDD_USEEITHER 205
#define IDD_SELECTBITMAP 206
#define IDD_REVERSE 207
#define IDD_MAGNIFY 209
#define IDD_RANDOM 210
#define IDD_PATTERN 211
#define IDD_DEFAULT 212
#define IDD_HELP 214
#define IDD_ASPECT 216
