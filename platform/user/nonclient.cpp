// nonclient.cpp — caption bars and frames of top-level windows, in the
// Windows 3.1 look: a modal frame is a thick band in the caption colour
// between two black lines, the caption a coloured bar with the system-menu
// box at its left and the title centred in white bold.
#include <string>
#include <vector>

#include "device/box.h"
#include "gdi/gdi_internal.h"
#include "user/paint_tools.h"
#include "user/window_internal.h"
#include "win16/user.h"

namespace plat {
namespace {

// The frame and caption as far as they show: outside the client area and not
// under a top-level window in front.
std::vector<RECT> VisibleNonClient(HWND hwnd, const Window& w) {
    std::vector<Box> parts;
    SubtractBox(ToBox(w.rect), ToBox(ClientRectOnScreen(hwnd)), parts);
    for (HWND front : TopLevelWindows()) {
        if (front == hwnd) break;
        const Window* f = GetWindowPtr(front);
        if (!f || !f->visible) continue;
        std::vector<Box> rest;
        for (const Box& part : parts) SubtractBox(part, ToBox(f->rect), rest);
        parts.swap(rest);
    }
    std::vector<RECT> clip;
    for (const Box& part : parts) clip.push_back(ToRect(part));
    return clip;
}

void PaintModalFrame(HDC hdc, const RECT& outer, int frame, COLORREF band) {
    FrameSolid(hdc, outer, kBlack);
    RECT inner = outer;
    InflateRect(&inner, -1, -1);
    FrameSolid(hdc, inner, band, frame - 2);
    InflateRect(&inner, Clamp16(2 - frame), Clamp16(2 - frame));
    FrameSolid(hdc, inner, kBlack);
}

// A grey box with the bar that stands for the system menu.
void PaintSystemMenuBox(HDC hdc, const RECT& box) {
    FillSolid(hdc, box, kButtonFace);
    FillSolid(hdc, RECT{Clamp16(box.right - 1), box.top, box.right, box.bottom}, kBlack);
    int width = box.right - box.left, height = box.bottom - box.top;
    RECT bar{Clamp16(box.left + width / 4), Clamp16(box.top + height / 2 - 2), Clamp16(box.right - 1 - width / 4),
             Clamp16(box.top + height / 2 + 1)};
    FillSolid(hdc, RECT{Clamp16(bar.left + 1), Clamp16(bar.top + 1), Clamp16(bar.right + 1), Clamp16(bar.bottom + 1)}, kButtonShadow);
    FillSolid(hdc, bar, kWhite);
    FrameSolid(hdc, bar, kBlack);
}

// bar: the caption's rectangle, its last row the line above the client area.
void PaintCaption(HDC hdc, const RECT& bar, const std::string& title, bool systemMenu, bool active) {
    RECT titleArea{bar.left, bar.top, bar.right, Clamp16(bar.bottom - 1)};
    FillSolid(hdc, titleArea, active ? kActiveCaption : kInactiveCaption);
    FillSolid(hdc, RECT{bar.left, Clamp16(bar.bottom - 1), bar.right, bar.bottom}, kBlack);
    if (systemMenu) {
        int side = titleArea.bottom - titleArea.top;
        PaintSystemMenuBox(hdc, RECT{titleArea.left, titleArea.top, Clamp16(titleArea.left + side), titleArea.bottom});
        titleArea.left = Clamp16(titleArea.left + side);
    }
    DrawLabel(hdc, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), title.c_str(), &titleArea,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, kWhite);
}

}  // namespace

void PaintNonClient(HWND hwnd, bool active) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w || !w->visible || (w->style & WS_CHILD)) return;
    RECT in = FrameInsets(w->style);
    if (in.left == 0 && in.top == 0) return;
    std::vector<RECT> clip = VisibleNonClient(hwnd, *w);
    if (clip.empty()) return;
    HDC hdc = CreateWindowDC(hwnd, POINT{w->rect.left, w->rect.top}, std::move(clip));
    if (!hdc) return;
    RECT outer{0, 0, Clamp16(w->rect.right - w->rect.left), Clamp16(w->rect.bottom - w->rect.top)};
    COLORREF band = active ? kActiveCaption : kInactiveCaption;
    if (in.left >= 3) {
        PaintModalFrame(hdc, outer, in.left, band);
    } else {
        FrameSolid(hdc, outer, kBlack, in.left);
    }
    if (in.top > in.left) {
        RECT bar{in.left, in.left, Clamp16(outer.right - in.right), in.top};
        PaintCaption(hdc, bar, w->text, (w->style & WS_SYSMENU) != 0, active);
    }
    DestroyWindowDC(hdc);
}

}  // namespace plat
