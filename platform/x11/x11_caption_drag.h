// x11_caption_drag.h — moving one of our windows by its caption. Our
// dialogs draw their own caption, so a press there is no click for the
// program but the start of a move: the window manager's (_NET_WM_MOVERESIZE)
// where one offers it; else (no window manager, or our windows over the
// saver, which no manager sees) the window follows the pointer until the
// button goes up.
#pragma once

#include <X11/Xlib.h>

#include "x11/x11_atoms.h"
#include "x11/x11_windows.h"

namespace plat {

class CaptionDrag {
public:
    CaptionDrag(::Display* display, const X11Atoms& atoms) : display_(display), atoms_(atoms) {}

    // A press of the first button on m's caption bar.
    void Start(const MirroredWindow& m, const XButtonEvent& press);

    // While following the pointer: motion moves the window, and neither it
    // nor the release is input.
    bool Following() const { return following_ != 0; }
    void Follow(const XMotionEvent& e);
    void End() { following_ = 0; }

private:
    bool ManagerMoves() const;

    ::Display* display_;
    const X11Atoms& atoms_;
    int pressX_ = 0, pressY_ = 0;  // root coordinates of the press
    Window following_ = 0;
    int startX_ = 0, startY_ = 0;  // the window's origin when the press came
};

// Whether the press is the first button's on the caption bar of m.
bool OnCaption(const MirroredWindow& m, const XButtonEvent& press);

}  // namespace plat
