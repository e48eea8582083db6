// x11_windows.cpp — creating, placing and grabbing for the mirrored windows.
#include "x11/x11_windows.h"

#include <X11/cursorfont.h>

#include <algorithm>
#include <cstdio>

#include "x11/x11_grab.h"
#include "x11/x11_window_hints.h"

namespace plat {
namespace {

// Keeps an X window for each top-level window passed to Show, in windows_, and gives the keyboard
// and pointer grab to one of them. Show and Destroy change the list and end in UpdateGrab, which
// moves the grab only when GrabWindow's choice differs from grabbedBy_. A foreign window belongs
// to another client: it is listened to, but not moved, grabbed or destroyed. The flags grabHeld_
// and changed_ are shared with Hold, which retries a refused grab. Pointers from Find and FindHwnd
// point into a vector, so adding or erasing an entry invalidates them.
constexpr long kOwnEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | FocusChangeMask | StructureNotifyMask | VisibilityChangeMask;
// Only one client may select button presses on a window, and XScreenSaver's
// own window is not ours to take them from.
constexpr long kForeignEvents = ExposureMask | KeyPressMask | KeyReleaseMask | PointerMotionMask | StructureNotifyMask;

Cursor MakeBlankCursor(::Display* display, Window root) {
    static const char kNoBits[1] = {0};
    // The empty bitmap serves as shape and as mask, so no pixel of the cursor is drawn. The server
    // allows the pixmap to be freed as soon as the cursor exists.
    Pixmap empty = XCreateBitmapFromData(display, root, kNoBits, 1, 1);
    XColor black{};
    Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
    XFreePixmap(display, empty);
    return cursor;
}

// X refuses a window with a zero side, and a negative length would turn into a huge unsigned one:
// 0 and -5 both become 1.
unsigned SideOf(int length) { return static_cast<unsigned>(std::max(length, 1)); }

}  // namespace

WindowMirror::WindowMirror(::Display* display, int screen, Window foreignSaverWindow)
    : display_(display),
      root_(RootWindow(display, screen)),
      foreignSaver_(foreignSaverWindow),
      atoms_(display),
      blankCursor_(MakeBlankCursor(display, root_)),
      arrowCursor_(XCreateFontCursor(display, XC_left_ptr)) {}

WindowMirror::~WindowMirror() {
    if (grabbedBy_) ReleaseInput(display_);
    // The root was selected on only while a saver window of our own was shown, so the selection is
    // undone under the same condition, before the list is taken down.
    if (HoldsScreen()) XSelectInput(display_, root_, NoEventMask);
    for (const MirroredWindow& m : windows_) {
        if (m.foreign) {
            XSelectInput(display_, m.xid, NoEventMask);
        } else if (!m.gone) {
            // A window marked gone has already been destroyed on the server, and destroying its id
            // again would raise an X error.
            XDestroyWindow(display_, m.xid);
        }
    }
    XFreeCursor(display_, blankCursor_);
    XFreeCursor(display_, arrowCursor_);
    XFlush(display_);
}

MirroredWindow* WindowMirror::FindHwnd(HWND hwnd) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [hwnd](const MirroredWindow& m) { return m.hwnd == hwnd; });
    return it == windows_.end() ? nullptr : &*it;
}

MirroredWindow* WindowMirror::Find(Window xid) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [xid](const MirroredWindow& m) { return m.xid == xid; });
    return it == windows_.end() ? nullptr : &*it;
}

bool WindowMirror::IsOurs(Window xid) const {
    return std::any_of(windows_.begin(), windows_.end(), [xid](const MirroredWindow& m) { return m.xid == xid; });
}

bool WindowMirror::SaverShown() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const MirroredWindow& m) { return m.saver; });
}

bool WindowMirror::HoldsScreen() const {
    return std::any_of(windows_.begin(), windows_.end(), [](const MirroredWindow& m) { return m.saver && !m.foreign; });
}

bool WindowMirror::IsDeleteRequest(const XClientMessageEvent& e) const {
    // The message type alone is not enough, since other protocols share it; the first 32-bit item
    // names the one meant.
    return e.message_type == atoms_.wmProtocols && e.format == 32 &&
           static_cast<Atom>(e.data.l[0]) == atoms_.wmDeleteWindow;
}

// The saver's window has no cursor of its own (the program hides it over
// the stereogram); every other window shows the arrow.
Cursor WindowMirror::CursorOf(const MirroredWindow& m) const {
    if (!m.saver) return arrowCursor_;
    return cursorVisible_ ? arrowCursor_ : blankCursor_;
}

// Also called by Remake, so it works from the record alone and leaves storing the new id to the
// caller. The event mask is set at creation, so that no early event is missed.
Window WindowMirror::Create(const MirroredWindow& m) {
    XSetWindowAttributes a{};
    a.override_redirect = m.overrideRedirect ? True : False;
    a.background_pixmap = None;  // nothing painted before we put the picture: no flash
    a.event_mask = kOwnEvents;
    a.cursor = CursorOf(m);
    Window xid = XCreateWindow(display_, root_, m.rect.left, m.rect.top, SideOf(m.rect.Width()),
                               SideOf(m.rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixmap | CWEventMask | CWCursor, &a);
    // The owner is found only if it was shown before; otherwise the window is described as having
    // none.
    const MirroredWindow* owner = FindHwnd(m.owner);
    DescribeWindow(display_, xid, atoms_,
                   WindowDescription{m.caption, m.rect, owner ? owner->xid : 0, !m.overrideRedirect});
    return xid;
}

void WindowMirror::MapNew(MirroredWindow& m) {
    XMapRaised(display_, m.xid);
    // The server maps an override-redirect window at once; a managed one
    // waits for the window manager.
    m.viewable = m.overrideRedirect;
}

void WindowMirror::AdoptForeign(MirroredWindow& m) {
    // Events are selected before the state is read: a map that comes later is notified, and one
    // that came earlier shows in the attributes, so neither is missed.
    XSelectInput(display_, m.xid, kForeignEvents);
    XWindowAttributes attributes;
    m.viewable = XGetWindowAttributes(display_, m.xid, &attributes) && attributes.map_state == IsViewable;
}

const MirroredWindow* WindowMirror::Show(const TopLevelWindow& w) {
    if (MirroredWindow* m = FindHwnd(w.hwnd)) {
        const Box rect = ToBox(w.rect);
        const bool moved = rect.left != m->rect.left || rect.top != m->rect.top || rect.right != m->rect.right ||
                           rect.bottom != m->rect.bottom;
        // The title is sent only when it differs, which spares the server and the window manager a
        // property change at each call.
        if (!m->foreign && w.caption != m->caption) {
            m->caption = w.caption;
            SetWindowTitle(display_, m->xid, atoms_, m->caption);
        }
        m->systemModal = w.systemModal;
        m->captionBar = ToBox(w.captionBar);
        if (moved && !m->foreign) {
            m->rect = rect;
            XMoveResizeWindow(display_, m->xid, rect.left, rect.top, SideOf(rect.Width()), SideOf(rect.Height()));
        }
        const HWND hwnd = m->hwnd;
        // A dialog may have become system modal, or stopped being so, without moving, and
        // GrabWindow reads the flag set above.
        UpdateGrab();
        return moved ? FindHwnd(hwnd) : nullptr;
    }
    MirroredWindow m;
    m.hwnd = w.hwnd;
    m.owner = w.owner;
    m.rect = ToBox(w.rect);
    m.captionBar = ToBox(w.captionBar);
    m.caption = w.caption;
    m.saver = w.fullScreenPopup;
    m.systemModal = w.systemModal;
    const bool holding = HoldsScreen();
    if (m.saver && foreignSaver_) {
        m.xid = foreignSaver_;
        m.foreign = true;
        AdoptForeign(m);
    } else {
        // Once a saver is shown, later dialogs bypass the window manager too, which might
        // otherwise place them beneath it; without a saver they are managed as usual.
        m.overrideRedirect = m.saver || SaverShown();
        m.xid = Create(m);
        MapNew(m);
    }
    windows_.push_back(m);
    // Another client's windows mapped, moved or raised show on the root.
    if (!holding && HoldsScreen()) XSelectInput(display_, root_, SubstructureNotifyMask);
    UpdateGrab();
    return nullptr;  // mapping exposes the window, and Expose puts its picture
}

void WindowMirror::Destroy(HWND hwnd) {
    MirroredWindow* m = FindHwnd(hwnd);
    if (!m) return;
    if (m->foreign) {
        XSelectInput(display_, m->xid, NoEventMask);
    } else if (!m->gone) {
        XDestroyWindow(display_, m->xid);  // the server drops a grab of a window that goes
    }
    // This has to come before the erase, after which m no longer points at this window. Clearing
    // grabbedBy_ makes UpdateGrab treat the next grab as a fresh start.
    if (m->xid == grabbedBy_) grabbedBy_ = 0;
    windows_.erase(windows_.begin() + (m - windows_.data()));
    if (active_ == hwnd) active_ = 0;
    // With no saver of our own left there is nothing to hold, so the root's events and a pending
    // retry are dropped.
    if (!HoldsScreen()) {
        XSelectInput(display_, root_, NoEventMask);
        retryAt_.reset();
    }
    UpdateGrab();
}

void WindowMirror::Focus(const MirroredWindow& m) {
    // Setting the focus to a window that is not viewable is an X error, so the request is skipped
    // here and SetViewable makes it later.
    if (m.viewable && !m.foreign) XSetInputFocus(display_, m.xid, RevertToParent, CurrentTime);
}

void WindowMirror::Activate(HWND hwnd) {
    // Remembered even when the window cannot take the focus yet, or is not in the list:
    // SetViewable compares against it.
    active_ = hwnd;
    if (const MirroredWindow* m = FindHwnd(hwnd)) Focus(*m);
}

void WindowMirror::SetViewable(Window xid, bool viewable) {
    MirroredWindow* m = Find(xid);
    if (!m) return;
    // Only the change from hidden to viewable gives the focus, so a repeated notice does not pull
    // it back again.
    const bool newlyViewable = viewable && !m->viewable;
    m->viewable = viewable;
    if (newlyViewable && m->hwnd == active_) Focus(*m);
}

void WindowMirror::SetCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    for (const MirroredWindow& m : windows_) {
        // XScreenSaver looks after its own window's cursor.
        if (m.saver && !m.foreign && !m.gone) XDefineCursor(display_, m.xid, CursorOf(m));
    }
    const MirroredWindow* grabbing = Find(grabbedBy_);
    // During a grab the pointer shows the grab's cursor and not the window's, so changing the
    // window's alone would have no visible effect.
    if (grabbing && grabbing->saver && grabHeld_) ChangeGrabCursor(display_, CursorOf(*grabbing));
}

Window WindowMirror::GrabWindow() const {
    // Searched from the back, so that of several system modal dialogs the one shown last gets the
    // input; only without one does the saver get it.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (it->systemModal && !it->foreign && !it->gone) return it->xid;
    }
    for (const MirroredWindow& m : windows_) {
        if (m.saver && !m.foreign && !m.gone) return m.xid;
    }
    return 0;
}

void WindowMirror::UpdateGrab() {
    const Window want = GrabWindow();
    if (want == grabbedBy_) return;
    // The first grab may wait about a second for another client to let go, and so may one after
    // Destroy removed the grabbing window. A direct switch between windows tries once, to keep the
    // program from stalling.
    const bool starting = grabbedBy_ == 0;
    grabbedBy_ = want;
    // No window qualifies any more, for instance when a dialog without a saver stops being system
    // modal, so both grabs are given back.
    if (!want) {
        ReleaseInput(display_);
        grabHeld_ = false;
        return;
    }
    // Cannot be null, as GrabWindow takes its answer from windows_.
    const MirroredWindow* m = Find(want);
    // The saver's window shows no cursor even where the pointer leaves it;
    // a dialog's grab shows the cursor of the window the pointer is in.
    const Cursor cursor = m->saver ? CursorOf(*m) : None;
    const GrabResult grab = GrabInput(display_, want, cursor, starting ? kStartGrabAttempts : 1);
    grabHeld_ = grab.Both();
    if (grabHeld_) return;
    // A keyboard already won means that the pointer was refused; when both were refused, the
    // keyboard is the one named.
    std::fprintf(stderr, "velkora: another program holds the %s; trying again\n",
                 grab.keyboard ? "pointer grab" : "keyboard grab");
    // Typing must still reach us rather than the window beneath.
    XSetInputFocus(display_, want, RevertToParent, CurrentTime);
    // Makes the next Hold act without waiting for an event; it sees grabHeld_ false and calls
    // RetakeGrab.
    changed_ = true;
}

bool WindowMirror::RetakeGrab() {
    const MirroredWindow* m = Find(grabbedBy_);
    // With no window to grab for, the answer is true, so that Hold schedules no retry.
    if (!m) return true;
    // A single attempt without a pause, since Hold itself spaces the retries; both grabs are asked
    // for afresh, including one already held.
    grabHeld_ = GrabInput(display_, m->xid, m->saver ? CursorOf(*m) : None, 1).Both();
    return grabHeld_;
}

}  // namespace plat
