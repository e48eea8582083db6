// x11_windows.h — the X windows that mirror the platform's top-level windows.
//
// Each X window shows the virtual screen's region at its window's rectangle.
// The saver's full-screen pop-up becomes an override-redirect window that
// grabs keyboard and pointer (or, under XScreenSaver, the window XScreenSaver
// gave us); dialogs shown meanwhile are override-redirect too, so they stay
// above it; other windows are ordinary managed windows with their caption as
// title. A system-modal window takes the grab while it is open.
//
// While our own saver window is up, the mirror holds the screen against
// other clients (x11_window_hold.cpp): whatever one does to our windows, they
// are put back, mapped, in place and above every window of theirs, and the
// grabs are taken again.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/box.h"
#include "device/device.h"
#include "x11/x11_atoms.h"

namespace plat {

struct MirroredWindow {
    HWND hwnd = 0;
    HWND owner = 0;
    Window xid = 0;
    Box rect;                 // the virtual screen region it shows
    Box captionBar;           // where a press moves it (virtual screen); empty without a caption
    std::string caption;
    bool foreign = false;     // XScreenSaver's window: not ours to create or destroy
    bool saver = false;       // the full-screen pop-up
    bool overrideRedirect = false;
    bool systemModal = false;
    bool viewable = false;    // mapped, as far as the server has told us
    bool gone = false;        // destroyed by another client: to be made again
};

class WindowMirror {
public:
    // foreignSaverWindow: the window to draw the saver in, or 0 for our own.
    WindowMirror(::Display* display, int screen, Window foreignSaverWindow);
    ~WindowMirror();
    WindowMirror(const WindowMirror&) = delete;
    WindowMirror& operator=(const WindowMirror&) = delete;

    // Creates or updates the mirror of w. Returns the window when its whole
    // region must be put again (it moved or changed size), else nullptr.
    const MirroredWindow* Show(const TopLevelWindow& w);
    void Destroy(HWND hwnd);
    void Activate(HWND hwnd);
    // The server's MapNotify / UnmapNotify: only a viewable window can take the focus.
    void SetViewable(Window xid, bool viewable);
    // The program's cursor over windows that have none of their own: the
    // saver's window. Dialogs always show the arrow, the saver's window none
    // until the program shows one.
    void SetCursorVisible(bool visible);

    MirroredWindow* Find(Window xid);
    bool IsOurs(Window xid) const;
    const std::vector<MirroredWindow>& Windows() const { return windows_; }
    const X11Atoms& Atoms() const { return atoms_; }
    // The window of the X window manager's close (WM_DELETE_WINDOW) message.
    bool IsDeleteRequest(const XClientMessageEvent& e) const;

    // True while our own saver window is up: the screen is held.
    bool HoldsScreen() const;
    // Something happened that may have uncovered the screen or taken the
    // focus or the grabs: Hold looks at everything again.
    void NoteChange() { changed_ = true; }
    // DestroyNotify for a window of ours that we did not destroy.
    void NoteGone(Window xid);
    // The server says a grab of ours has ended (focus events in ungrab mode).
    void NoteGrabLost() {
        grabHeld_ = false;
        changed_ = true;
    }
    // Puts back whatever another client changed, after a batch of events.
    void Hold(uint32_t now);
    // When Hold must look again though no event comes (a grab or a window
    // to try again), if ever.
    std::optional<uint32_t> NextRetry() const { return retryAt_; }

private:
    MirroredWindow* FindHwnd(HWND hwnd);
    bool SaverShown() const;
    Window Create(const MirroredWindow& m);
    void MapNew(MirroredWindow& m);
    void AdoptForeign(MirroredWindow& m);
    Cursor CursorOf(const MirroredWindow& m) const;
    // The window that should hold the grab: the front system-modal window,
    // else the saver; 0 for none.
    Window GrabWindow() const;
    void UpdateGrab();
    // One attempt to take the grab again; false when another client has it.
    bool RetakeGrab();
    void Focus(const MirroredWindow& m);

    // x11_window_hold.cpp
    bool PutBack(MirroredWindow& m);
    bool Remake(MirroredWindow& m);
    bool OthersAbove() const;
    void Restack();
    void TakeFocusBack();

    ::Display* display_;
    Window root_;
    Window foreignSaver_;
    X11Atoms atoms_;
    Cursor blankCursor_ = 0, arrowCursor_ = 0;
    bool cursorVisible_ = false;  // over the saver's window
    Window grabbedBy_ = 0;
    bool grabHeld_ = false;       // both grabs are ours, as far as we know
    HWND active_ = 0;
    bool changed_ = false;
    std::optional<uint32_t> retryAt_;
    std::vector<Window> unbeatable_;  // other clients' windows no raise of ours gets above
    std::vector<MirroredWindow> windows_;  // in the order shown
};

}  // namespace plat
