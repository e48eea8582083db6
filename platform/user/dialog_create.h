// dialog_create.h — dialog windows and their controls, in pixels. DialogBox
// comes here from a template in dialog units, MessageBox with a layout of
// its own.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

struct DialogShell {
    HINSTANCE instance = 0;
    RECT client{};  // the client area on the screen; the frame goes around it
    DWORD style = 0;
    std::string caption;
    HWND owner = 0;
    DLGPROC proc = nullptr;
    HFONT font = 0;  // 0: the system font
    bool ownsFont = false;  // the dialog deletes it when it ends (also when creation fails)
};

// A hidden dialog window, moved onto the screen where it would stick out. 0 on failure.
HWND CreateDialogShell(const DialogShell& shell);

// A control at r (the dialog's client coordinates), given the dialog's font.
HWND AddDialogControl(HWND dlg, const char* className, const std::string& text, int16_t id, DWORD style,
                      const RECT& r);

// Sends WM_INITDIALOG and settles which control gets the focus when the
// dialog is activated: the first tab stop when the procedure returns TRUE,
// else the one it chose.
void InitDialog(HWND dlg, LPARAM initParam);

struct DialogState;
// Destroys the dialog window (unless it is gone already) and the font it owns.
void DiscardDialog(HWND dlg, const DialogState& state);

}  // namespace plat
