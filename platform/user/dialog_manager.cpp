// dialog_manager.cpp — the keyboard interface of dialogs: Tab and Shift+Tab
// over the tab stops, arrows within a group, Enter for the default button,
// Escape for Cancel, mnemonics with Alt (and without, when the focus is not
// in a field that takes characters), Alt+F4 for Close.
#include <cctype>
#include <string>

#include "user/control_button.h"
#include "user/dialog_internal.h"

namespace plat {
namespace {

UINT DialogCode(HWND control, const MSG& msg) {
    return static_cast<UINT>(
        SendMessage(control, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)));
}

bool IsButtonClass(HWND hwnd) { return IsOfClass(hwnd, kButtonClass); }

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// The keyboard moves the focus: a field takes it with the caret at its end.
void MoveFocus(HWND dlg, HWND control) {
    if (!control) return;
    SetFocus(control);
    MSG none{};
    if (DialogCode(control, none) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    if (DialogState* state = DialogStateOf(dlg)) state->savedFocus = control;
}

HWND DefaultPushButton(HWND dlg) {
    const Window* w = GetWindowPtr(dlg);
    if (!w) return 0;
    for (HWND child : w->children) {
        if (IsButtonClass(child) && ButtonKind(StyleOf(child)) == BS_DEFPUSHBUTTON) return child;
    }
    return 0;
}

void SendButtonCommand(HWND dlg, int16_t id, HWND button) {
    SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(button, BN_CLICKED));
}

// Enter: the focused push button, else the default push button, else IDOK.
void PressDefault(HWND dlg, HWND focus, UINT focusCode) {
    HWND button = (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ? focus : DefaultPushButton(dlg);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendButtonCommand(dlg, button ? GetDlgCtrlID(button) : IDOK, button);
}

void PressCancel(HWND dlg) {
    HWND cancel = GetDlgItem(dlg, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) return;
    SendButtonCommand(dlg, IDCANCEL, cancel);
}

bool OnKeyDown(HWND dlg, const MSG& msg) {
    HWND focus = msg.hwnd;
    UINT code = focus != dlg ? DialogCode(focus, msg) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    switch (msg.wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB) return false;
            MoveFocus(dlg, GetNextDlgTabItem(dlg, focus, (msg.lParam & KF_SHIFTDOWN_LPARAM) != 0));
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if ((code & DLGC_WANTARROWS) || focus == dlg) return false;
            MoveFocus(dlg, GetNextDlgGroupItem(dlg, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP));
            return true;
        case VK_RETURN:
            PressDefault(dlg, focus, code);
            return true;
        case VK_ESCAPE:
            PressCancel(dlg);
            return true;
        default:
            return false;
    }
}

// The character after the single '&' of a text, upper-cased; 0 for none.
int MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return std::toupper(static_cast<unsigned char>(text[i + 1]));
        ++i;
    }
    return 0;
}

HWND ControlWithMnemonic(HWND dlg, int letter) {
    const Window* w = GetWindowPtr(dlg);
    if (!w) return 0;
    for (HWND child : w->children) {
        const Window* c = GetWindowPtr(child);
        if (!c || !IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
        if (IsOfClass(child, kStaticClass) && (c->style & SS_NOPREFIX)) continue;
        if (MnemonicOf(c->text) == letter) return child;
    }
    return 0;
}

// A mnemonic picks its control: a button is pressed (a check box also takes
// the focus), a static text or group box hands on to the next tab stop, any
// other control takes the focus.
bool UseMnemonic(HWND dlg, int ch) {
    if (ch == 0) return false;
    HWND control = ControlWithMnemonic(dlg, std::toupper(static_cast<unsigned char>(ch)));
    if (!control) return false;
    MSG none{};
    UINT code = DialogCode(control, none);
    if (code & DLGC_STATIC) {
        MoveFocus(dlg, GetNextDlgTabItem(dlg, control, FALSE));
    } else if (IsButtonClass(control)) {
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) MoveFocus(dlg, control);
        ClickButton(control);
    } else {
        MoveFocus(dlg, control);
    }
    return true;
}

bool OnChar(HWND dlg, const MSG& msg) {
    if (msg.hwnd != dlg && (DialogCode(msg.hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) return false;
    return UseMnemonic(dlg, static_cast<int>(msg.wParam));
}

// Alt+F4 closes the dialog as its system menu's Close would.
constexpr WPARAM kVkF4 = VK_F1 + 3;

bool OnSysKeyDown(HWND dlg, const MSG& msg) {
    if (msg.wParam == kVkF4) {
        SendMessage(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    int ch = KEY_CHAR_FROM_LPARAM(msg.lParam);
    if (ch == 0 && msg.wParam < 0x80 && std::isalnum(static_cast<int>(msg.wParam))) ch = msg.wParam;
    return UseMnemonic(dlg, ch);
}

}  // namespace

bool HandleDialogMessage(HWND dlg, const MSG& msg) {
    if (msg.hwnd != dlg && !IsDescendant(msg.hwnd, dlg)) return false;
    switch (msg.message) {
        case WM_KEYDOWN:
            return OnKeyDown(dlg, msg);
        case WM_CHAR:
            return OnChar(dlg, msg);
        case WM_SYSKEYDOWN:
            return OnSysKeyDown(dlg, msg);
        default:
            return false;
    }
}

}  // namespace plat
