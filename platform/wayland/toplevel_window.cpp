// toplevel_window.cpp — xdg_toplevel windows of a fixed size.
#include "wayland/toplevel_window.h"

#include "device/latin1_utf8.h"

namespace plat {

// Gives a SurfaceView the role of a desktop window and keeps it at the size of its area. The
// constructor sends title, parent and size limits, then commits without a buffer, which asks the
// compositor for its first configure. Configured acknowledges that and gives the view its shown
// size, and only then does the picture go out, since xdg_surface forbids a buffer before it.
// Activation and close requests are passed on to the callbacks in events_, and the window itself
// is not closed here.
ToplevelWindow::ToplevelWindow(Globals& globals, XrgbConverter& converter, const Box& area, const std::string& caption,
                               ToplevelWindow* parent, Events events)
    : view_(globals, converter, area), events_(std::move(events)) {
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.wmBase, view_.Surface());
    static const xdg_surface_listener surfaceListener = {.configure = Configured};
    xdg_surface_add_listener(xdgSurface_, &surfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    // Bound at version 1: the later events never come, but every slot is filled.
    static const xdg_toplevel_listener toplevelListener = {
        .configure = ToplevelConfigured,
        .close = Closed,
        .configure_bounds = [](void*, xdg_toplevel*, int32_t, int32_t) {},
        .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {}};
    xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
    xdg_toplevel_set_app_id(toplevel_, "velkora");
    SetCaption(caption);
    if (parent) xdg_toplevel_set_parent(toplevel_, parent->toplevel_);
    FixSize();
    wl_surface_commit(view_.Surface());
}

// The role objects must go before the wl_surface, which view_ destroys after this body.
ToplevelWindow::~ToplevelWindow() {
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(xdgSurface_);
}

// The protocol wants titles in UTF-8, while the program's text is Latin-1.
void ToplevelWindow::SetCaption(const std::string& caption) {
    xdg_toplevel_set_title(toplevel_, Latin1ToUtf8(caption).c_str());
}

// Equal minimum and maximum leave the compositor no other size. Both are pending state that takes
// effect with the next commit.
void ToplevelWindow::FixSize() {
    const Box& a = view_.Area();
    xdg_toplevel_set_min_size(toplevel_, a.Width(), a.Height());
    xdg_toplevel_set_max_size(toplevel_, a.Width(), a.Height());
}

void ToplevelWindow::SetArea(const Box& area) {
    // Compared before the view takes the new area, since afterwards the old size is gone. A mere
    // change of place keeps the limits and the shown size.
    const bool resized = area.Width() != view_.Area().Width() || area.Height() != view_.Area().Height();
    view_.SetArea(area);
    if (!resized) return;
    FixSize();
    // Before the first configure the shown size must stay unset, or the view would attach a buffer
    // too early; Configured then uses the new area.
    if (view_.Shown()) view_.SetShownSize(area.Width(), area.Height());
}

void ToplevelWindow::Configured(void* data, xdg_surface* surface, uint32_t serial) {
    auto* w = static_cast<ToplevelWindow*>(data);
    // Acknowledged first, because SetShownSize may commit and that commit has to answer this
    // configure.
    xdg_surface_ack_configure(surface, serial);
    // Whatever size the compositor suggests, a dialog keeps its own.
    if (!w->view_.Shown()) w->view_.SetShownSize(w->view_.Area().Width(), w->view_.Area().Height());
}

// The states come as a packed array of 32-bit values and list what holds now, so a missing entry
// means the window is not activated. The suggested width and height are ignored.
void ToplevelWindow::ToplevelConfigured(void* data, xdg_toplevel*, int32_t, int32_t, wl_array* states) {
    auto* w = static_cast<ToplevelWindow*>(data);
    bool activated = false;
    const auto* begin = static_cast<const uint32_t*>(states->data);
    for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
        if (begin[i] == XDG_TOPLEVEL_STATE_ACTIVATED) activated = true;
    }
    // The compositor repeats the state in later configures, so only the change from inactive to
    // active is reported. Losing the activation is just remembered, and the next gain is reported
    // again.
    const bool newly = activated && !w->activated_;
    w->activated_ = activated;
    if (newly && w->events_.activated) w->events_.activated();
}

// A request and no more: the window stays until its owner destroys it.
void ToplevelWindow::Closed(void* data, xdg_toplevel*) {
    auto* w = static_cast<ToplevelWindow*>(data);
    if (w->events_.close) w->events_.close();
}

}  // namespace plat
