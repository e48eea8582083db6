// scrnsave.h — the screen-saver framework's contract with the saver it serves.
//
// The framework (SAVERS/SS) gives the saver:
//   DEFSCREENSAVERPROC  the default procedure of the saver window: mouse
//                       movement, clicks, key presses and the loss of
//                       activation post SSM_TRYCLOSE; handling it runs the
//                       password gate, which posts WM_CLOSE or SSM_CLOSEDENIED.
//                       The saver window's procedure passes it every message
//                       it does not handle, and WM_DESTROY after its own
//                       clean-up.
//   DLGSETPASSWORD      the change-password dialog "DLG_CHANGEPASSWORD", which
//                       stores the new password in CONTROL.INI itself.
//   SHOWSAVEFAILURE     the message box of a write to CONTROL.INI that failed,
//                       naming the file and the reason.
//   SSM_TRYCLOSE, SSM_CLOSEDENIED  its private window messages.
//
// The saver gives the framework (it defines these; the framework reads them):
//   hMainInstance  the instance whose resources hold the framework's dialogs,
//                  "DLG_ENTERPASSWORD" and "DLG_CHANGEPASSWORD";
//   hMainWindow    the window that owns them;
//   bPassword      on (non-zero): closing the saver asks for the password;
//   szPassword     where the scrambled password read from CONTROL.INI is kept.
//
// The framework includes nothing of the saver but this header.
#pragma once

#include "win16.h"

// ---- From the saver ----------------------------------------------------------
extern HINSTANCE hMainInstance;
extern HWND hMainWindow;
extern int16_t bPassword;
extern char szPassword[21];  // at most 20 characters

// ---- From the framework --------------------------------------------------------
#define SSM_TRYCLOSE (WM_USER + 200)
#define SSM_CLOSEDENIED (WM_USER + 201)
// The settings file; the password is the key "Password" of its section "ScreenSaver".
#define CONTROL_INI "CONTROL.INI"

LRESULT DEFSCREENSAVERPROC(HWND hwnd, UINT uiMsg, WPARAM wParam, LPARAM lParam);
// 1 when a new password was stored, 0 when cancelled, -1 when the dialog
// could not be made.
int16_t DLGSETPASSWORD(void);
// lpszWhat: what was lost ("The settings were not saved.").
void SHOWSAVEFAILURE(HWND hwndOwner, LPCSTR lpszWhat);
