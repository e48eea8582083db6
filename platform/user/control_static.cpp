// control_static.cpp — the static class: text, left-aligned, centred or
// right-aligned, wrapped at blanks, with '&' marking a mnemonic (underlined)
// unless SS_NOPREFIX. Greyed while disabled.
#include "user/control_common.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/paint_tools.h"

namespace plat {
namespace {

// Static controls draw from the Window record's text and style on every paint, so their state adds
// nothing to ControlBase. StaticProc offers each message to HandleCommonMessage first, and its own
// switch sees only what that leaves.
struct StaticState : ControlBase {};

UINT FormatFor(DWORD style) {
    UINT format = DT_WORDBREAK;
    // The low four bits hold one alignment value, not separate flags, hence the comparison with
    // ==. Any value other than SS_CENTER and SS_RIGHT adds no flag and so draws left-aligned.
    DWORD align = style & 0x0F;
    if (align == SS_CENTER) format |= DT_CENTER;
    if (align == SS_RIGHT) format |= DT_RIGHT;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

void Paint(HWND hwnd, const StaticState& s) {
    PaintControl(hwnd, [&](HDC hdc, RECT client) {
        const Window* w = GetWindowPtr(hwnd);
        FillSolid(hdc, client, kWindowBackground);
        DrawLabel(hdc, s.font, w->text.c_str(), &client, FormatFor(w->style),
                  IsWindowEnabled(hwnd) ? kWindowText : kGreyText);
    });
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    StaticState* s = ControlState<StaticState>(hwnd, kStaticClass);
    if (!s) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    LRESULT result;
    if (HandleCommonMessage(hwnd, *s, uMsg, wParam, lParam, &result)) return result;
    switch (uMsg) {
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_SETTEXT: {
            // DefWindowProc stores the text before the repaint is asked for. FALSE skips the
            // erase, as Paint fills the client area itself.
            LRESULT result = DefWindowProc(hwnd, uMsg, wParam, lParam);
            InvalidateRect(hwnd, nullptr, FALSE);
            return result;
        }
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

}  // namespace plat
