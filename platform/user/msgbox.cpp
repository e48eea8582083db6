// msgbox.cpp — MessageBox: the text wrapped to a width chosen from it (at
// most about two thirds of the screen), the exclamation icon when asked for,
// OK or OK and Cancel below, the box centred on the screen and run modally
// like a dialog. Enter and a click on OK give IDOK; Escape gives IDCANCEL
// when there is a Cancel button, else IDOK.
#include <algorithm>
#include <string>

#include "device/box.h"
#include "kernel/event_log.h"
#include "user/dialog_create.h"
#include "user/dialog_internal.h"
#include "user/dialog_units.h"
#include "user/msgbox_icon.h"
#include "user/paint_tools.h"

namespace plat {
namespace {

// MessageBox reads the style bits into a MessageBoxLook, has LayOut measure the text and caption
// and place every part, then builds a dialog shell, adds its controls and runs it modally.
// MessageBoxProc answers the messages of that run and finds the look through the dialog's
// initParam. The look is a local of MessageBox, so it must outlive the modal run, which it does
// because MessageBox returns only after RunModalDialog.
constexpr int kBoxMargin = 12;
constexpr int kButtonGap = 8;
// Each group of four bits is a number, not a set of flags, so it is masked and compared whole.
// MB_ICONEXCLAMATION is 0x30 and shares bits with the icons 0x10 and 0x20, which a plain bit test
// would take for it.
constexpr UINT kButtonsMask = 0x000F, kIconMask = 0x00F0;

struct MessageBoxLook {
    bool hasCancel = false;
    bool hasIcon = false;
    POINT iconAt{};
};

BOOL MessageBoxProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM) {
    const DialogState* state = DialogStateOf(hwnd);
    const MessageBoxLook* look = state ? reinterpret_cast<const MessageBoxLook*>(state->initParam) : nullptr;
    if (!look) return FALSE;
    switch (uMsg) {
        case WM_INITDIALOG:
            return TRUE;
        case WM_COMMAND:
            // In Win16 wParam is the control id alone, with the notification in lParam, so no
            // LOWORD is needed.
            if (wParam == IDOK) EndDialog(hwnd, IDOK);
            if (wParam == IDCANCEL) EndDialog(hwnd, look->hasCancel ? IDCANCEL : IDOK);
            return TRUE;
        case WM_PAINT: {
            // Declining before BeginPaint matters: BeginPaint clears the update area, and then
            // nothing would be left for the default painting.
            if (!look->hasIcon) return FALSE;
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(hwnd, &ps);
            if (hdc) PaintExclamationIcon(hdc, look->iconAt.x, look->iconAt.y);
            EndPaint(hwnd, &ps);
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// The size the text takes, wrapped at blanks to at most maxWidth.
SIZE TextSize(const std::string& text, int maxWidth) {
    return MeasureInFont(0, SIZE{0, 0}, [&](HDC hdc) {
        RECT r{0, 0, Clamp16(maxWidth), 0};
        // DT_CALCRECT draws nothing and sets r to the wrapped text's size, so the bottom of 0 is
        // only a start. DT_NOPREFIX measures '&' as a character, matching SS_NOPREFIX on the
        // static control.
        DrawText(hdc, text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return SIZE{Clamp16(r.right - r.left), Clamp16(r.bottom - r.top)};
    });
}

// The caption's text with room for the system-menu box on both sides.
int CaptionWidth(const std::string& caption) {
    int text = MeasureInFont(0, 0, [&](HDC hdc) {
        // GetTextExtent packs the width in the low word and the height in the high one; its length
        // is a signed 16-bit number, hence the cut at INT16_MAX.
        return static_cast<int>(LOWORD(GetTextExtent(hdc, caption.c_str(), Clamp16(std::min<size_t>(caption.size(), INT16_MAX)))));
    });
    return text + 2 * GetSystemMetrics(SM_CYCAPTION);
}

// A message box's owner is a top-level window, as dialogs are owned by such.
HWND TopLevelOwner(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    // Stops at the first window without WS_CHILD, or at a child whose parent cannot be found,
    // which is then returned itself.
    while (w && (w->style & WS_CHILD) && GetWindowPtr(w->parent)) {
        hwnd = w->parent;
        w = GetWindowPtr(hwnd);
    }
    return w ? hwnd : 0;
}

// All but client are relative to the client area's top left corner, as child controls need them.
struct Layout {
    RECT client{};  // on the screen
    RECT text{}, ok{}, cancel{};
    POINT icon{};
};

Layout LayOut(const std::string& text, const std::string& caption, bool hasIcon, bool hasCancel, DWORD style) {
    DialogUnits units = UnitsOfFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int textLeft = kBoxMargin + (hasIcon ? kMessageIconSize + kBoxMargin : 0);
    // On a screen 640 wide with an icon, textLeft is 12 + 32 + 12 = 56 and the text wraps at 426 -
    // 56 - 12 = 358. The floor of 64 keeps the width positive on a very narrow screen.
    SIZE textSize = TextSize(text, std::max(64, screenWidth * 2 / 3 - textLeft - kBoxMargin));
    int buttonWidth = UnitsToPixelsX(kPushButtonWidthUnits, units), buttonHeight = UnitsToPixelsY(kPushButtonHeightUnits, units);
    int buttons = hasCancel ? 2 : 1;
    int buttonsWidth = buttons * buttonWidth + (buttons - 1) * kButtonGap;
    int width = std::max({textLeft + textSize.cx + kBoxMargin, buttonsWidth + 2 * kBoxMargin, CaptionWidth(caption)});
    int bodyHeight = std::max<int>(textSize.cy, hasIcon ? kMessageIconSize : 0);
    int height = kBoxMargin + bodyHeight + kBoxMargin + buttonHeight + kBoxMargin;
    Layout l;
    // Text lower than the icon is centred beside it: 16 pixels high gives 12 + (32 - 16) / 2 = 20.
    // Taller text starts at the margin.
    int textTop = kBoxMargin + (bodyHeight - textSize.cy) / 2;
    l.text = RECT{Clamp16(textLeft), Clamp16(textTop), Clamp16(textLeft + textSize.cx), Clamp16(textTop + textSize.cy)};
    l.icon = POINT{Clamp16(kBoxMargin), Clamp16(kBoxMargin)};
    int buttonsLeft = (width - buttonsWidth) / 2, buttonsTop = height - kBoxMargin - buttonHeight;
    l.ok = RECT{Clamp16(buttonsLeft), Clamp16(buttonsTop), Clamp16(buttonsLeft + buttonWidth), Clamp16(buttonsTop + buttonHeight)};
    // Cancel is OK moved right by a button and the gap. It is worked out even without a Cancel
    // button, when OK alone is centred and this goes unused.
    l.cancel = l.ok;
    OffsetRect(&l.cancel, Clamp16(buttonWidth + kButtonGap), 0);
    RECT in = FrameInsets(style);
    // The whole box is centred, frame included, and the inset then leads to the client area:
    // screen 640, width 300 and insets of 5 give (640 - 310) / 2 + 5 = 170.
    int left = (screenWidth - (width + in.left + in.right)) / 2 + in.left;
    int top = (screenHeight - (height + in.top + in.bottom)) / 2 + in.top;
    l.client = RECT{Clamp16(left), Clamp16(top), Clamp16(left + width), Clamp16(top + height)};
    return l;
}

}  // namespace
}  // namespace plat

int16_t MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
    std::string text = lpszText ? lpszText : "", caption = lpszTitle ? lpszTitle : "";
    plat::LogEvent("messagebox " + caption + ": " + text);
    plat::MessageBoxLook look;
    look.hasCancel = (fuStyle & plat::kButtonsMask) == MB_OKCANCEL;
    look.hasIcon = (fuStyle & plat::kIconMask) == MB_ICONEXCLAMATION;
    // The style must be settled before LayOut, which takes the frame's insets from it.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | ((fuStyle & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    plat::Layout layout = plat::LayOut(text, caption, look.hasIcon, look.hasCancel, style);
    look.iconAt = layout.icon;
    HWND owner = plat::TopLevelOwner(hwndParent);
    HWND box = plat::CreateDialogShell(plat::DialogShell{0, layout.client, style, caption, owner, plat::MessageBoxProc,
                                                         0, false});
    if (!box) return 0;
    constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
    // The chain stops at the first control that fails, and a Cancel button that is not wanted
    // counts as made.
    bool made = plat::AddDialogControl(box, plat::kStaticClass, text, -1, kControl | SS_LEFT | SS_NOPREFIX, layout.text) &&
                plat::AddDialogControl(box, plat::kButtonClass, "OK", IDOK,
                                       kControl | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, layout.ok) &&
                (!look.hasCancel || plat::AddDialogControl(box, plat::kButtonClass, "Cancel", IDCANCEL,
                                                           kControl | BS_PUSHBUTTON | WS_TABSTOP, layout.cancel));
    if (!made) {
        plat::DiscardDialog(box, *plat::DialogStateOf(box));
        return 0;
    }
    // MessageBoxProc needs the look to end the box or paint its icon, so this comes before the
    // modal run.
    plat::InitDialog(box, reinterpret_cast<LPARAM>(&look));
    int16_t result = plat::RunModalDialog(box, owner);
    return result < 0 ? 0 : result;  // 0: the box could not run to its end
}
