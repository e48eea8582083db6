// x11_caption_drag.cpp — the window manager's move, or our own.
#include "x11/x11_caption_drag.h"

#include <X11/Xatom.h>

namespace plat {
namespace {

// Moves a window by its caption in one of two ways. A press that OnCaption accepts goes to Start,
// which hands the move to the window manager if the root window lists the message for it.
// Otherwise Start records where pointer and window began, and Follow places the window from those
// points until End clears following_.
constexpr long kMoveResizeMove = 8;
constexpr long kSourceApplication = 1;

}  // namespace

bool OnCaption(const MirroredWindow& m, const XButtonEvent& press) {
    // Event coordinates count from the window's corner, captionBar is compared in virtual screen
    // ones.
    const int x = m.rect.left + press.x, y = m.rect.top + press.y;
    return press.button == Button1 && !m.foreign && m.captionBar.Holds(x, y);
}

// A window manager lists the messages it understands on the root window.
bool CaptionDrag::ManagerMoves() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), atoms_.netSupported, 0, 4096, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib delivers format 32 items as longs, the size of Atom, even where a long has 64 bits.
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !listed; ++i) listed = atoms[i] == atoms_.netWmMoveResize;
    }
    if (data) XFree(data);
    return listed;
}

void CaptionDrag::Start(const MirroredWindow& m, const XButtonEvent& press) {
    pressX_ = press.x_root;
    pressY_ = press.y_root;
    if (!m.overrideRedirect && ManagerMoves()) {
        // The manager grabs the pointer for the move: ours from the press must go.
        XUngrabPointer(display_, press.time);
        XEvent move{};
        move.xclient.type = ClientMessage;
        move.xclient.window = m.xid;
        move.xclient.message_type = atoms_.netWmMoveResize;
        move.xclient.format = 32;
        move.xclient.data.l[0] = pressX_;
        move.xclient.data.l[1] = pressY_;
        move.xclient.data.l[2] = kMoveResizeMove;
        move.xclient.data.l[3] = Button1;
        move.xclient.data.l[4] = kSourceApplication;
        XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &move);
        XFlush(display_);
        return;
    }
    Window child = 0;
    // following_ is set only once the origin is known, as Follow computes from it.
    if (XTranslateCoordinates(display_, m.xid, DefaultRootWindow(display_), 0, 0, &startX_, &startY_, &child))
        following_ = m.xid;
}

void CaptionDrag::Follow(const XMotionEvent& e) {
    // Measured from the press, so skipped motion events add no drift: a window at 100, pressed at
    // 130, goes to 120 when the pointer reaches 150.
    XMoveWindow(display_, following_, startX_ + e.x_root - pressX_, startY_ + e.y_root - pressY_);
}

}  // namespace plat
