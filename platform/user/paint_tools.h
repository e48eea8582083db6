// paint_tools.h — the colours of the Windows 3.1 look and the few drawing
// steps that frames, captions and controls share.
#pragma once

#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kButtonFace = RGB(192, 192, 192);
inline constexpr COLORREF kButtonShadow = RGB(128, 128, 128);
inline constexpr COLORREF kGreyText = RGB(128, 128, 128);
inline constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
inline constexpr COLORREF kInactiveCaption = RGB(128, 128, 128);
inline constexpr COLORREF kWindowBackground = kWhite;
inline constexpr COLORREF kWindowText = kBlack;

void FillSolid(HDC hdc, const RECT& r, COLORREF colour);
// A frame of the given thickness just inside r.
void FrameSolid(HDC hdc, const RECT& r, COLORREF colour, int thickness = 1);

// Text through DrawText in a font and colour, on a transparent background;
// the DC's font, colour and mode are left as they were.
void DrawLabel(HDC hdc, HFONT font, LPCSTR text, RECT* r, UINT format, COLORREF colour);

// The font a control was given with WM_SETFONT, or the system font.
HFONT FontOrSystem(HFONT font);

// measure(hdc) on a screen DC with font (0: the system font) selected; the
// fallback when no DC can be had.
template <typename T, typename Measure>
T MeasureInFont(HFONT font, T fallback, Measure&& measure) {
    HDC hdc = GetDC(0);
    if (!hdc) return fallback;
    HGDIOBJ old = SelectObject(hdc, FontOrSystem(font));
    T result = measure(hdc);
    if (old) SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    return result;
}

}  // namespace plat
