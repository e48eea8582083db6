// control_button.cpp — the button class: push buttons, check boxes (two- and
// three-state, automatic or not) and group boxes. A press shows on mouse
// down (the mouse is captured) and counts on release over the button; Space
// does the same from the keyboard.
#include "user/control_button.h"

#include "user/control_common.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/paint_button.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Turns mouse, keyboard and BM_ messages into changes of the window's ButtonState, with SetPushed
// and SetCheck repainting just on a real change. ButtonProc fetches that state, cancels a press
// that can no longer finish, offers the message to HandleCommonMessage and then handles the rest.
// Releasing the mouse and releasing Space both end in ClickButton, so a click takes one path: an
// automatic box moves on, then the parent gets BN_CLICKED. The parent may react by destroying the
// button, so the state is not touched after that message.
constexpr UINT kPushedState = 0x0004;  // BM_GETSTATE: shown pressed
constexpr UINT kFocusState = 0x0008;   // BM_GETSTATE: has the focus

struct ButtonState : ControlBase {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool tracking = false;  // the mouse went down on the button and is captured
    bool spaceDown = false;
};

ButtonState* StateOf(HWND hwnd) { return ControlState<ButtonState>(hwnd, kButtonClass); }

DWORD KindOf(HWND hwnd) { return ButtonKind(static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE))); }

bool IsCheckBox(DWORD kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

// The upper bound SetCheck clamps to. Kinds that are not check boxes get BST_UNCHECKED, so a push
// button can never hold a check.
UINT HighestCheck(DWORD kind) {
    if (kind == BS_3STATE || kind == BS_AUTO3STATE) return BST_INDETERMINATE;
    return IsCheckBox(kind) ? BST_CHECKED : BST_UNCHECKED;
}

void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    RepaintControl(hwnd);
}

void SetCheck(HWND hwnd, ButtonState& s, UINT check) {
    UINT clamped = check > HighestCheck(KindOf(hwnd)) ? HighestCheck(KindOf(hwnd)) : check;
    if (s.check == clamped) return;
    s.check = clamped;
    RepaintControl(hwnd);
}

LRESULT DialogCode(DWORD kind) {
    if (kind == BS_GROUPBOX) return DLGC_STATIC;
    if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

void Paint(HWND hwnd, const ButtonState& s) {
    PaintControl(hwnd, [&](HDC hdc, const RECT& client) {
        PaintButton(hdc, ButtonLook{KindOf(hwnd), client, GetWindowPtr(hwnd)->text, s.font, s.check, s.pushed,
                                    s.focused, IsWindowEnabled(hwnd) != 0});
    });
}

bool Inside(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    // While the mouse is captured the pointer can be left of or above the button, so each half is
    // read as signed: 0xFFFB is -5, not 65531.
    POINT pt{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    return PtInRect(&client, pt) != 0;
}

void OnButtonDown(HWND hwnd, ButtonState& s) {
    if (KindOf(hwnd) == BS_GROUPBOX || !IsWindowEnabled(hwnd)) return;
    SetFocus(hwnd);
    SetCapture(hwnd);
    s.tracking = true;
    SetPushed(hwnd, s, true);
}

void OnButtonUp(HWND hwnd, ButtonState& s) {
    if (!s.tracking) return;
    s.tracking = false;
    // Taken before SetPushed clears it. Mouse moves keep pushed in step with the pointer, so a
    // release outside the button is no click.
    bool click = s.pushed;
    ReleaseCapture();
    SetPushed(hwnd, s, false);
    if (click) ClickButton(hwnd);
}

void CancelPress(HWND hwnd, ButtonState& s) {
    // Capture is released just for a press that took it; one made with Space never did. With both
    // flags cleared, the button-up or key-up that follows does nothing.
    if (s.tracking) ReleaseCapture();
    s.tracking = false;
    s.spaceDown = false;
    SetPushed(hwnd, s, false);
}

LRESULT OnKey(HWND hwnd, ButtonState& s, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (wParam != VK_SPACE || KindOf(hwnd) == BS_GROUPBOX) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    if (uMsg == WM_KEYDOWN) {
        s.spaceDown = true;
        // Auto-repeat sends more key-downs while Space is held; the state is already pushed, so
        // they cause no repaint.
        SetPushed(hwnd, s, true);
    } else if (s.spaceDown) {
        s.spaceDown = false;
        SetPushed(hwnd, s, false);
        ClickButton(hwnd);
    }
    return 0;
}

}  // namespace

void ClickButton(HWND button) {
    ButtonState* s = StateOf(button);
    DWORD kind = KindOf(button);
    if (!s || kind == BS_GROUPBOX || !IsWindowEnabled(button)) return;
    // An automatic box changes before its parent hears of the click.
    if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE) {
        // Three states go round 0, 1, 2, 0; with two, anything but unchecked becomes unchecked.
        UINT next = kind == BS_AUTO3STATE ? (s->check + 1) % 3 : (s->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        SetCheck(button, *s, next);
        LogCheck(button, s->check);
    }
    HWND parent = GetWindowPtr(button)->parent;
    // A plain BS_CHECKBOX or BS_3STATE arrives here with its check unchanged; moving it is left to
    // the parent, through BM_SETCHECK.
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(button)), MAKELONG(button, BN_CLICKED));
}

LRESULT ButtonProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = StateOf(hwnd);
    if (!s) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    // A press ends when the focus goes or the button is disabled.
    if (uMsg == WM_KILLFOCUS || (uMsg == WM_ENABLE && !wParam)) CancelPress(hwnd, *s);
    LRESULT result;
    if (HandleCommonMessage(hwnd, *s, uMsg, wParam, lParam, &result)) return result;
    switch (uMsg) {
        case WM_GETDLGCODE:
            return DialogCode(KindOf(hwnd));
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_SETTEXT: {
            LRESULT result = DefWindowProc(hwnd, uMsg, wParam, lParam);
            RepaintControl(hwnd);
            return result;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown(hwnd, *s);
            return 0;
        case WM_MOUSEMOVE:
            if (s->tracking) SetPushed(hwnd, *s, Inside(hwnd, lParam));
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp(hwnd, *s);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            return OnKey(hwnd, *s, uMsg, wParam, lParam);
        case BM_GETCHECK:
            return s->check;
        case BM_SETCHECK:
            SetCheck(hwnd, *s, wParam);
            LogCheck(hwnd, s->check);  // what the box kept: a two-state box takes 2 or 3 as 1
            return 0;
        case BM_GETSTATE:
            // The check value fills the low two bits, below the two flags: a checked, pressed
            // button with the focus gives 1 + 4 + 8 = 13.
            return s->check | (s->pushed ? kPushedState : 0) | (s->focused ? kFocusState : 0);
        case BM_SETSTATE:
            SetPushed(hwnd, *s, wParam != 0);
            return 0;
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

}  // namespace plat
