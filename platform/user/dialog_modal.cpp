// dialog_modal.cpp — the modal loop of dialogs and message boxes.
//
// The loop takes the messages of every window of the task, so windows
// behind the dialog keep getting their timers and paints; only their input
// is held back, by disabling the owner (and, system-modal, everything else).
#include "user/dialog_create.h"
#include "user/dialog_internal.h"
#include "win16/kernel.h"

namespace plat {
namespace {

// The focus of an owning dialog, to be given back when it is active again.
void SaveOwnerFocus(HWND owner) {
    DialogState* state = DialogStateOf(owner);
    HWND focus = GetFocus();
    if (state && IsDescendant(focus, owner)) state->savedFocus = focus;
}

// Pumps messages until the dialog ends. False when the quit message came
// first; it is posted again for the loop outside.
bool PumpUntilEnded(HWND dlg, const DialogState& state) {
    while (!state.ended && IsWindow(dlg)) {
        MSG msg;
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(static_cast<int16_t>(msg.wParam));
            return false;
        }
        if (!HandleDialogMessage(dlg, msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return state.ended;
}

}  // namespace

int16_t RunModalDialog(HWND dlg, HWND owner) {
    Window* w = GetWindowPtr(dlg);
    if (!w || !DialogStateOf(dlg)) return -1;
    // The state outlives the window, which the dialog's own code may destroy.
    std::shared_ptr<void> keep = w->extra;
    const DialogState& state = *static_cast<DialogState*>(keep.get());
    bool systemModal = (w->style & DS_SYSMODAL) != 0;
    bool ended = state.ended;
    if (!ended) {
        if (owner && !IsWindow(owner)) owner = 0;
        SaveOwnerFocus(owner);
        bool disabledOwner = owner && !EnableWindow(owner, FALSE);
        HWND previousModal = GetSystemModalWindow();
        ShowWindow(dlg, SW_SHOW);
        SetActiveWindow(dlg);
        if (systemModal) SetSystemModalWindow(dlg);
        if (IsWindow(state.savedFocus)) SetFocus(state.savedFocus);
        ended = PumpUntilEnded(dlg, state);
        if (systemModal) SetSystemModalWindow(IsWindow(previousModal) ? previousModal : 0);
        if (disabledOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
    }
    int16_t result = ended ? state.result : -1;
    DiscardDialog(dlg, state);
    if (owner && IsWindow(owner) && IsWindowEnabled(owner)) SetActiveWindow(owner);
    return result;
}

}  // namespace plat
