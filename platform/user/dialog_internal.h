// dialog_internal.h — what the dialog manager, the controls and the message
// box share: the dialog window's state, the standard classes, and the
// per-window state of controls.
#pragma once

#include <memory>
#include <string_view>

#include "user/window_internal.h"
#include "win16/user.h"

namespace plat {

inline constexpr char kDialogClass[] = "#32770";
inline constexpr char kButtonClass[] = "BUTTON";
inline constexpr char kEditClass[] = "EDIT";
inline constexpr char kStaticClass[] = "STATIC";
inline constexpr char kListBoxClass[] = "LISTBOX";

struct DialogState {
    DLGPROC proc = nullptr;
    HFONT font = 0;        // given to every control
    bool ownsFont = false;  // made from the template's FONT line
    bool ended = false;
    int16_t result = 0;
    HWND savedFocus = 0;  // the control to give the focus back to on activation
    LPARAM initParam = 0;  // what WM_INITDIALOG carried, for the platform's own dialog procedures
};

// Registers the dialog class and the control classes once; later calls do nothing.
void RegisterStandardClasses();

// The state of a window of the dialog class, else nullptr.
DialogState* DialogStateOf(HWND hwnd);

// hwnd is a descendant of ancestor (not ancestor itself).
bool IsDescendant(HWND hwnd, HWND ancestor);

// The per-window state of a control of class className, made on first use
// (WM_CREATE). nullptr for a window of another class.
bool IsOfClass(HWND hwnd, const char* className);
template <typename T>
T* ControlState(HWND hwnd, const char* className) {
    Window* w = GetWindowPtr(hwnd);
    if (!w || !IsOfClass(hwnd, className)) return nullptr;
    if (!w->extra) w->extra = std::make_shared<T>();
    return static_cast<T*>(w->extra.get());
}

// Event-log lines of controls, for scripted runs: "check <id> <state>" as a
// box's check state is set or changed by a click (the state the box kept), and
// "enable <id> <0|1>" as a control is enabled or disabled.
void LogCheck(HWND control, UINT state);
void LogEnabled(HWND control, bool enabled);

// The keyboard interface: handles msg for the dialog when it is a key meant
// for the dialog or one of its controls. False: dispatch it as usual.
bool HandleDialogMessage(HWND dlg, const MSG& msg);

// Runs an existing, hidden dialog window modally: owner disabled, dialog
// shown and activated (and made system-modal for DS_SYSMODAL), messages of
// the whole task pumped until EndDialog; then the dialog is destroyed, the
// owner enabled and activated again. Returns the EndDialog value, -1 when the
// loop ended otherwise (the dialog destroyed, the quit message).
int16_t RunModalDialog(HWND dlg, HWND owner);

}  // namespace plat
