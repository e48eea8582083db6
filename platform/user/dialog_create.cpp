// dialog_create.cpp — making the dialog window and its controls.
#include "user/dialog_create.h"

#include <algorithm>

#include "user/dialog_internal.h"
#include "user/paint_tools.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Shifts a frame so that it lies on the screen; one larger than the screen
// keeps its top-left corner (and with it the caption) visible.
RECT KeptOnScreen(RECT frame) {
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int left = std::max(0, std::min<int>(frame.left, GetSystemMetrics(SM_CXSCREEN) - width));
    int top = std::max(0, std::min<int>(frame.top, GetSystemMetrics(SM_CYSCREEN) - height));
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + width),
                static_cast<int16_t>(top + height)};
}

void DeleteOwnedFont(const DialogShell& shell) {
    if (shell.ownsFont && shell.font) DeleteObject(shell.font);
}

}  // namespace

HWND CreateDialogShell(const DialogShell& shell) {
    RegisterStandardClasses();
    // A modal dialog is always a hidden pop-up until its loop shows it.
    DWORD style = (shell.style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    RECT in = FrameInsets(style);
    RECT frame = KeptOnScreen(RECT{static_cast<int16_t>(shell.client.left - in.left),
                                   static_cast<int16_t>(shell.client.top - in.top),
                                   static_cast<int16_t>(shell.client.right + in.right),
                                   static_cast<int16_t>(shell.client.bottom + in.bottom)});
    HWND dlg = CreateWindow(kDialogClass, shell.caption.c_str(), style, frame.left, frame.top,
                            static_cast<int16_t>(frame.right - frame.left),
                            static_cast<int16_t>(frame.bottom - frame.top), shell.owner, 0, shell.instance, nullptr);
    DialogState* state = DialogStateOf(dlg);
    if (!state) {
        if (dlg) DestroyWindow(dlg);
        DeleteOwnedFont(shell);
        return 0;
    }
    state->proc = shell.proc;
    state->font = shell.font;
    state->ownsFont = shell.ownsFont;
    return dlg;
}

HWND AddDialogControl(HWND dlg, const char* className, const std::string& text, int16_t id, DWORD style,
                      const RECT& r) {
    const Window* w = GetWindowPtr(dlg);
    DialogState* state = DialogStateOf(dlg);
    if (!w || !state) return 0;
    HWND control = CreateWindow(className, text.c_str(), (style & ~WS_POPUP) | WS_CHILD, r.left, r.top,
                                static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top), dlg,
                                static_cast<HMENU>(id), w->instance, nullptr);
    if (control) SendMessage(control, WM_SETFONT, FontOrSystem(state->font), FALSE);
    return control;
}

void InitDialog(HWND dlg, LPARAM initParam) {
    if (DialogState* state = DialogStateOf(dlg)) state->initParam = initParam;
    LRESULT setFocus = SendMessage(dlg, WM_INITDIALOG, GetNextDlgTabItem(dlg, 0, FALSE), initParam);
    DialogState* state = DialogStateOf(dlg);
    if (!state) return;
    // The procedure may have enabled or disabled controls meanwhile.
    HWND chosen = GetFocus();
    state->savedFocus = (!setFocus && IsDescendant(chosen, dlg)) ? chosen : GetNextDlgTabItem(dlg, 0, FALSE);
}

void DiscardDialog(HWND dlg, const DialogState& state) {
    HFONT font = state.ownsFont ? state.font : 0;  // read first: the state may go with the window
    if (IsWindow(dlg)) DestroyWindow(dlg);
    if (font) DeleteObject(font);
}

}  // namespace plat
