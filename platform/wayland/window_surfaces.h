// window_surfaces.h — the surfaces that show the program's top-level windows.
//
// The saver's full-screen pop-up gets a saver surface on every output. While
// it is up, the windows shown over it (the password box, message boxes) get
// no surfaces of their own: they are drawn on the virtual screen over the
// saver, so the saver's surfaces show them, and nothing can come between.
// Meanwhile a system-modal window holds the compositor's input inhibitor, so
// that its key bindings do not run while a password is asked. Without the
// saver, each top-level window is an xdg_toplevel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/device.h"
#include "wayland/saver_surface.h"
#include "wayland/toplevel_window.h"
#include "wayland/wayland_outputs.h"

namespace plat {

class WindowSurfaces {
public:
    WindowSurfaces(Globals& globals, XrgbConverter& converter, const ScreenLayout& layout,
                   std::vector<InputEvent>& events);
    ~WindowSurfaces();
    WindowSurfaces(const WindowSurfaces&) = delete;
    WindowSurfaces& operator=(const WindowSurfaces&) = delete;

    // Creates or updates the surfaces of w. True when the saver's surfaces
    // were made just now.
    bool Show(const TopLevelWindow& w);
    void Destroy(HWND hwnd);

    void Present(const Box& part);
    void PresentAll();
    void Flush();

    // What a surface of ours shows; view is nullptr for a surface not ours.
    struct Found {
        SurfaceView* view = nullptr;
        HWND hwnd = 0;
        bool saver = false;
        ToplevelWindow* toplevel = nullptr;
        Box captionBar;
    };
    Found Find(wl_surface* surface);

private:
    struct Shown {
        HWND hwnd = 0;
        HWND owner = 0;
        Box rect;
        std::string caption;
        bool systemModal = false;
        Box captionBar;
        std::unique_ptr<ToplevelWindow> toplevel;
    };
    Shown* FindHwnd(HWND hwnd);
    void ShowSaver(HWND hwnd);
    void GiveToplevel(Shown& s);
    void UpdateInhibitor();

    Globals& globals_;
    XrgbConverter& converter_;
    const ScreenLayout& layout_;
    std::vector<InputEvent>& events_;
    std::vector<Shown> windows_;  // in the order shown; the saver is not among them
    HWND saverHwnd_ = 0;
    std::vector<std::unique_ptr<SaverSurface>> saverSurfaces_;
    bool saverClosed_ = false;
    zwlr_input_inhibitor_v1* inhibitor_ = nullptr;
    bool toldNoInhibitor_ = false;
};

}  // namespace plat
