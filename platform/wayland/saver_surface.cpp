// saver_surface.cpp — the overlay layer surface of an output.
#include "wayland/saver_surface.h"

namespace plat {
namespace {

// Puts one full-output surface on the screen through one of two protocols, chosen once in the
// constructor. Either way the size comes back from the compositor in configure events, which are
// acknowledged and passed to view_, and a close event calls closed_. The callbacks reach the
// object through the this pointer given to the listeners, so it must stay at its address while the
// protocol objects live.
constexpr uint32_t kAllEdges = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                               ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT;
// Over the whole output, panels and their exclusive zones included.
constexpr int32_t kIgnoreExclusiveZones = -1;

}  // namespace

SaverSurface::SaverSurface(Globals& globals, XrgbConverter& converter, Output& output, const Box& area,
                           std::function<void()> closed)
    : view_(globals, converter, area), closed_(std::move(closed)) {
    if (globals.layerShell) {
        layer_ = zwlr_layer_shell_v1_get_layer_surface(globals.layerShell, view_.Surface(), output.output,
                                                       ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "velkora");
        // Static because the library keeps the pointer to the listener, not a copy.
        static const zwlr_layer_surface_v1_listener listener = {.configure = LayerConfigured, .closed = LayerClosed};
        zwlr_layer_surface_v1_add_listener(layer_, &listener, this);
        zwlr_layer_surface_v1_set_size(layer_, 0, 0);  // the output's size
        // A size of 0 is allowed only along an axis with both opposite edges anchored, so all four
        // are needed.
        zwlr_layer_surface_v1_set_anchor(layer_, kAllEdges);
        zwlr_layer_surface_v1_set_exclusive_zone(layer_, kIgnoreExclusiveZones);
        zwlr_layer_surface_v1_set_keyboard_interactivity(layer_,
                                                         ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    } else {
        xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.wmBase, view_.Surface());
        static const xdg_surface_listener surfaceListener = {.configure = XdgConfigured};
        xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        static const xdg_toplevel_listener toplevelListener = {
            .configure = ToplevelConfigured,
            .close = ToplevelClosed,
            .configure_bounds = [](void*, xdg_toplevel*, int32_t, int32_t) {},
            .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {}};
        xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
        xdg_toplevel_set_title(toplevel_, "Screen Saver.Stereogram");
        xdg_toplevel_set_app_id(toplevel_, "velkora");
        xdg_toplevel_set_fullscreen(toplevel_, output.output);
    }
    // This commit brings on the first configure event; a buffer may be attached only after that is
    // acknowledged.
    wl_surface_commit(view_.Surface());
}

SaverSurface::~SaverSurface() {
    // Role objects go before the wl_surface they belong to, as view_ is destroyed after this body,
    // and the toplevel goes before its xdg_surface, as the protocol demands.
    if (layer_) zwlr_layer_surface_v1_destroy(layer_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
}

void SaverSurface::LayerConfigured(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                                   uint32_t height) {
    auto* s = static_cast<SaverSurface*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    s->view_.SetShownSize(static_cast<int>(width), static_cast<int>(height));
}

void SaverSurface::LayerClosed(void* data, zwlr_layer_surface_v1*) { static_cast<SaverSurface*>(data)->closed_(); }

void SaverSurface::ToplevelConfigured(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
    auto* s = static_cast<SaverSurface*>(data);
    // Just remembered: the xdg_surface configure event ends the sequence, and XdgConfigured
    // applies the size.
    s->toplevelWidth_ = width;
    s->toplevelHeight_ = height;
}

void SaverSurface::XdgConfigured(void* data, xdg_surface* surface, uint32_t serial) {
    auto* s = static_cast<SaverSurface*>(data);
    xdg_surface_ack_configure(surface, serial);
    // A full-screen window is told the output's logical size.
    if (s->toplevelWidth_ > 0 && s->toplevelHeight_ > 0) {
        s->view_.SetShownSize(s->toplevelWidth_, s->toplevelHeight_);
    } else if (!s->view_.Shown()) {
        // A size of 0 leaves the choice to the client. The output's area serves for the first
        // showing; a view already shown keeps its size.
        s->view_.SetShownSize(s->view_.Area().Width(), s->view_.Area().Height());
    }
}

void SaverSurface::ToplevelClosed(void* data, xdg_toplevel*) { static_cast<SaverSurface*>(data)->closed_(); }

}  // namespace plat
