// saver_surface.h — the saver's surface on one output: a layer surface on the
// overlay layer over the whole output, taking the keyboard, or, where the
// compositor has no layer shell, a full-screen window on that output.
#pragma once

#include <functional>

#include "wayland/surface_view.h"
#include "wayland/wayland_connection.h"

namespace plat {

class SaverSurface {
public:
    // area: the output's part of the screen. closed: the compositor took the
    // surface away.
    SaverSurface(Globals& globals, XrgbConverter& converter, Output& output, const Box& area,
                 std::function<void()> closed);
    ~SaverSurface();
    SaverSurface(const SaverSurface&) = delete;
    SaverSurface& operator=(const SaverSurface&) = delete;

    SurfaceView& View() { return view_; }

private:
    static void LayerConfigured(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                                uint32_t height);
    static void LayerClosed(void* data, zwlr_layer_surface_v1* layer);
    static void XdgConfigured(void* data, xdg_surface* surface, uint32_t serial);
    static void ToplevelConfigured(void* data, xdg_toplevel* toplevel, int32_t width, int32_t height, wl_array* states);
    static void ToplevelClosed(void* data, xdg_toplevel* toplevel);

    SurfaceView view_;
    std::function<void()> closed_;
    zwlr_layer_surface_v1* layer_ = nullptr;
    xdg_surface* xdgSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    int toplevelWidth_ = 0, toplevelHeight_ = 0;
};

}  // namespace plat
