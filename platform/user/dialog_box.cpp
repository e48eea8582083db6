// dialog_box.cpp — DialogBox and EndDialog: a template laid out in the dialog
// units of its font, placed relative to the owner's client area, run modally.
#include "user/dialog_box.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/event_log.h"
#include "kernel/resources.h"
#include "user/dialog_create.h"
#include "user/dialog_internal.h"
#include "user/dialog_template.h"
#include "user/dialog_units.h"
#include "user/paint_tools.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// The template's font: point size at the screen's 96 pixels per inch.
HFONT CreateTemplateFont(const DialogTemplate& t) {
    LOGFONT lf{};
    // A negative height asks for the character height without internal leading. Adding 36, half of
    // 72, rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11, so -11.
    lf.lfHeight = static_cast<int16_t>(-((t.pointSize * 96 + 36) / 72));
    lf.lfWeight = FW_NORMAL;
    // The last byte stays zero from lf{}, so a longer name is cut but still terminated.
    std::strncpy(lf.lfFaceName, t.faceName.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

RECT UnitsToPixels(int x, int y, int cx, int cy, const DialogUnits& units) {
    int16_t left = UnitsToPixelsX(x, units), top = UnitsToPixelsY(y, units);
    // The size is converted by itself and then added, so controls with equal cx get equal pixel
    // widths wherever they stand.
    return RECT{left, top, static_cast<int16_t>(left + UnitsToPixelsX(cx, units)),
                static_cast<int16_t>(top + UnitsToPixelsY(cy, units))};
}

// The client area on the screen: x, y count from the owner's client origin
// (from the screen's for DS_ABSALIGN or without an owner).
RECT ClientOnScreen(const DialogTemplate& t, HWND owner, const DialogUnits& units) {
    RECT r = UnitsToPixels(t.x, t.y, t.cx, t.cy, units);
    if (owner && !(t.style & DS_ABSALIGN)) {
        RECT ownerClient = ClientRectOnScreen(owner);
        OffsetRect(&r, ownerClient.left, ownerClient.top);
    }
    return r;
}

HWND CreateFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc) {
    HFONT font = t.hasFont ? CreateTemplateFont(t) : 0;
    // The font has to exist first, because the dialog and all its controls are measured in its
    // units.
    DialogUnits units = UnitsOfFont(FontOrSystem(font));
    // Ownership of the font passes on here: CreateDialogShell deletes it on failure, so the early
    // return below leaves nothing behind.
    DialogShell shell{instance, ClientOnScreen(t, owner, units), t.style, t.caption, owner, proc, font, font != 0};
    HWND dlg = CreateDialogShell(shell);
    if (!dlg) return 0;
    for (const ControlTemplate& c : t.controls) {
        RECT r = UnitsToPixels(c.x, c.y, c.cx, c.cy, units);
        if (!AddDialogControl(dlg, c.className.c_str(), c.text, c.id, c.style, r)) {
            std::fprintf(stderr, "dialog %s: cannot create the %s control %d\n", t.name.c_str(), c.className.c_str(),
                         c.id);
            // One failed control gives up the whole dialog, taking the window, the controls made
            // so far and the owned font with it.
            if (const DialogState* state = DialogStateOf(dlg)) DiscardDialog(dlg, *state);
            return 0;
        }
    }
    return dlg;
}

int16_t RunTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM initParam) {
    // An owner that no longer exists is dropped, and the dialog is then placed from the screen's
    // origin.
    if (owner && !IsWindow(owner)) owner = 0;
    HWND dlg = CreateFromTemplate(instance, t, owner, proc);
    if (!dlg) return -1;
    LogEvent("dialog " + t.name);
    // This must come before the modal loop, which gives the focus to the control chosen here. If
    // the procedure calls EndDialog during WM_INITDIALOG, RunModalDialog returns that result
    // without showing the dialog.
    InitDialog(dlg, initParam);
    int16_t result = RunModalDialog(dlg, owner);
    LogEvent("dialog " + t.name + " closed " + std::to_string(result));
    return result;
}

// label names the template in the message about a bad one.
int16_t RunText(HINSTANCE instance, std::string_view text, const std::string& label, HWND owner, DLGPROC proc,
                LPARAM initParam) {
    DialogTemplate t;
    std::string error;
    if (!ParseDialogTemplate(text, &t, &error)) {
        std::fprintf(stderr, "dialog %s: %s\n", label.c_str(), error.c_str());
        return -1;
    }
    return RunTemplate(instance, t, owner, proc, initParam);
}

}  // namespace

int16_t DialogBoxFromText(HINSTANCE hInstance, std::string_view text, HWND owner, DLGPROC proc, LPARAM initParam) {
    return RunText(hInstance, text, "template", owner, proc, initParam);
}

}  // namespace plat

int16_t DialogBox(HINSTANCE hInstance, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc) {
    const plat::Resource* r = plat::FindResource(plat::ResourceType::Dialog, lpszDlgTemp);
    if (!r) return -1;
    // The length comes from the resource, so its data needs no terminator.
    std::string_view text(reinterpret_cast<const char*>(r->data), r->size);
    // An integer id is no string address and must not be read as one; id 5 is labelled "#5".
    std::string label = IS_INTRESOURCE(lpszDlgTemp)
                            ? "#" + std::to_string(reinterpret_cast<uintptr_t>(lpszDlgTemp))
                            : std::string(lpszDlgTemp);
    return plat::RunText(hInstance, text, label, hwndOwner, dlgprc, 0);
}

void EndDialog(HWND hwndDlg, int16_t nResult) {
    plat::DialogState* state = plat::DialogStateOf(hwndDlg);
    if (!state) return;
    // Only the state changes here. The window lives on until the current message is finished and
    // the modal loop sees the flag, so the dialog procedure can still read its controls after this
    // call.
    state->ended = true;
    state->result = nResult;
}
