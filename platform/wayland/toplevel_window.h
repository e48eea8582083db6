// toplevel_window.h — a dialog or other top-level window of the program as an
// xdg_toplevel that shows its part of the virtual screen, frame and caption
// included: we draw our own frames, so no decoration is asked of the
// compositor. Its size is fixed, which also tells tiling compositors to let
// it float.
#pragma once

#include <functional>
#include <string>

#include "wayland/surface_view.h"
#include "wayland/wayland_connection.h"

namespace plat {

class ToplevelWindow {
public:
    struct Events {
        std::function<void()> activated;  // the compositor gave it the activation
        std::function<void()> close;      // the compositor's close (its close button, a key binding)
    };
    // parent: the window it belongs to (a modal dialog's owner), or nullptr.
    ToplevelWindow(Globals& globals, XrgbConverter& converter, const Box& area, const std::string& caption,
                   ToplevelWindow* parent, Events events);
    ~ToplevelWindow();
    ToplevelWindow(const ToplevelWindow&) = delete;
    ToplevelWindow& operator=(const ToplevelWindow&) = delete;

    SurfaceView& View() { return view_; }
    void SetCaption(const std::string& caption);
    void SetArea(const Box& area);
    // The user drags our caption: the compositor moves the window.
    void Move(wl_seat* seat, uint32_t serial) { xdg_toplevel_move(toplevel_, seat, serial); }

private:
    void FixSize();
    static void Configured(void* data, xdg_surface* surface, uint32_t serial);
    static void ToplevelConfigured(void* data, xdg_toplevel* toplevel, int32_t width, int32_t height, wl_array* states);
    static void Closed(void* data, xdg_toplevel* toplevel);

    SurfaceView view_;
    Events events_;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    bool activated_ = false;
};

}  // namespace plat
