// x11_windows.h — the X windows that mirror the platform's top-level windows.
//
// Each X window shows the virtual screen's region at its window's rectangle.
// The saver's full-screen pop-up becomes an override-redirect window that
// grabs keyboard and pointer (or, under XScreenSaver, the window XScreenSaver
// gave us); dialogs shown meanwhile are override-redirect too, so they stay
// above it; other windows are ordinary managed windows with their caption as
// title. A system-modal window takes the grab while it is open.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "device/box.h"
#include "device/device.h"
#include "x11/x11_atoms.h"

namespace plat {

struct MirroredWindow {
    HWND hwnd = 0;
    Window xid = 0;
    Box rect;                 // the virtual screen region it shows
    Box captionBar;           // where a press moves it (virtual screen); empty without a caption
    std::string caption;
    bool foreign = false;     // XScreenSaver's window: not ours to create or destroy
    bool saver = false;       // the full-screen pop-up
    bool overrideRedirect = false;
    bool systemModal = false;
    bool viewable = false;    // mapped, as far as the server has told us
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
    void SetCursorVisible(bool visible);

    MirroredWindow* Find(Window xid);
    MirroredWindow* FindHwnd(HWND hwnd);
    bool IsOurs(Window xid) const;
    const std::vector<MirroredWindow>& Windows() const { return windows_; }
    const X11Atoms& Atoms() const { return atoms_; }
    // The window of the X window manager's close (WM_DELETE_WINDOW) message.
    bool IsDeleteRequest(const XClientMessageEvent& e) const;

private:
    bool SaverShown() const;
    Window Create(const TopLevelWindow& w, bool overrideRedirect);
    void AdoptForeign(MirroredWindow& m);
    void Place(MirroredWindow& m, const TopLevelWindow& w);
    // The grab belongs to the front system-modal window, else to the saver.
    void UpdateGrab();
    void Focus(const MirroredWindow& m);

    ::Display* display_;
    int screen_;
    Window root_;
    Window foreignSaver_;
    X11Atoms atoms_;
    Cursor blankCursor_ = 0;
    bool cursorVisible_ = true;
    Window grabbedBy_ = 0;
    HWND active_ = 0;
    std::vector<MirroredWindow> windows_;  // in the order shown
};

}  // namespace plat
