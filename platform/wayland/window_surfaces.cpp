// window_surfaces.cpp — saver surfaces, toplevels and the input inhibitor.
#include "wayland/window_surfaces.h"

#include <algorithm>
#include <cstdio>

namespace plat {

// Keeps references to all four arguments, so they have to outlive this object; WaylandDevice
// declares them before it for that reason.
WindowSurfaces::WindowSurfaces(Globals& globals, XrgbConverter& converter, const ScreenLayout& layout,
                               std::vector<InputEvent>& events)
    : globals_(globals), converter_(converter), layout_(layout), events_(events) {}

WindowSurfaces::~WindowSurfaces() {
    if (inhibitor_) zwlr_input_inhibitor_v1_destroy(inhibitor_);
    saverSurfaces_.clear();
    // Children before the windows they belong to.
    while (!windows_.empty()) windows_.pop_back();
}

// The pointer leads into windows_ and is good only until a window is added or erased.
WindowSurfaces::Shown* WindowSurfaces::FindHwnd(HWND hwnd) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [hwnd](const Shown& s) { return s.hwnd == hwnd; });
    return it == windows_.end() ? nullptr : &*it;
}

// Makes one surface for each output and its area, then drops the toplevels of windows already
// shown. Their records stay, so that Destroy can give them toplevels again.
void WindowSurfaces::ShowSaver(HWND hwnd) {
    saverHwnd_ = hwnd;
    saverClosed_ = false;
    if (!globals_.layerShell)
        std::fprintf(stderr, "velkora: the compositor offers no zwlr_layer_shell_v1; the saver shows in full-screen "
                             "windows instead\n");
    for (size_t i = 0; i < globals_.outputs.size() && i < layout_.areas.size(); ++i) {
        saverSurfaces_.push_back(std::make_unique<SaverSurface>(
            globals_, converter_, *globals_.outputs[i], layout_.areas[i], [this] {
                // The compositor took the saver's screen away: the saver ends.
                if (saverClosed_) return;
                // Every output's surface may report a close; the flag lets one CloseRequest
                // through for each showing of the saver.
                saverClosed_ = true;
                events_.push_back(InputEvent{.type = InputEvent::Type::CloseRequest, .window = saverHwnd_});
            }));
    }
    // Windows shown before the saver now show on it.
    for (Shown& s : windows_) s.toplevel.reset();
}

// The owner needs its toplevel first to become the parent. Going through windows_ in the order
// shown does this for an owner shown before its window; otherwise the parent is null.
void WindowSurfaces::GiveToplevel(Shown& s) {
    const Shown* owner = FindHwnd(s.owner);
    ToplevelWindow* parent = owner ? owner->toplevel.get() : nullptr;
    // The handlers capture the handle, not s, because s moves when windows_ grows or an earlier
    // window is erased.
    const HWND hwnd = s.hwnd;
    ToplevelWindow::Events events{
        .activated = [this, hwnd] { events_.push_back(InputEvent{.type = InputEvent::Type::Activate, .window = hwnd}); },
        .close = [this, hwnd] { events_.push_back(InputEvent{.type = InputEvent::Type::CloseRequest, .window = hwnd}); },
    };
    s.toplevel = std::make_unique<ToplevelWindow>(globals_, converter_, s.rect, s.caption, parent, std::move(events));
}

// The first full-screen pop-up becomes the saver. Showing it again changes nothing, and a second
// such pop-up is handled as an ordinary window.
bool WindowSurfaces::Show(const TopLevelWindow& w) {
    const Box rect = ToBox(w.rect);
    if (w.fullScreenPopup && !saverHwnd_) {
        ShowSaver(w.hwnd);
        return true;
    }
    if (w.hwnd == saverHwnd_) return false;
    Shown* s = FindHwnd(w.hwnd);
    if (!s) {
        Shown shown;
        shown.hwnd = w.hwnd;
        shown.owner = w.owner;
        shown.rect = rect;
        shown.caption = w.caption;
        windows_.push_back(std::move(shown));
        // Taken after the push_back, which may have moved the whole vector.
        s = &windows_.back();
        // Under the saver the window is only recorded; it gets its toplevel when the saver is
        // destroyed.
        if (!saverHwnd_) GiveToplevel(*s);
    } else if (s->toplevel) {
        if (w.caption != s->caption) s->toplevel->SetCaption(w.caption);
        if (rect.left != s->rect.left || rect.top != s->rect.top || rect.right != s->rect.right ||
            rect.bottom != s->rect.bottom)
            s->toplevel->SetArea(rect);
    }
    // Stored after the comparisons above, which need the old values, and also without a toplevel,
    // so that a later GiveToplevel starts from the current place and caption.
    s->rect = rect;
    s->caption = w.caption;
    s->systemModal = w.systemModal;
    s->captionBar = ToBox(w.captionBar);
    UpdateInhibitor();
    return false;
}

void WindowSurfaces::Destroy(HWND hwnd) {
    if (hwnd == saverHwnd_) {
        saverSurfaces_.clear();
        // Cleared before UpdateInhibitor runs below, which then releases the inhibitor, as it is
        // held only under a saver.
        saverHwnd_ = 0;
        for (Shown& s : windows_) GiveToplevel(s);
    } else if (Shown* s = FindHwnd(hwnd)) {
        // The pointer's distance from the start of the vector gives the index to erase.
        windows_.erase(windows_.begin() + (s - windows_.data()));
    }
    UpdateInhibitor();
}

// Compares what is wanted with what is held, so it can be called after any change and does nothing
// when they agree. One system-modal window is enough, and the inhibitor stays until the last of
// them goes.
void WindowSurfaces::UpdateInhibitor() {
    const bool want = saverHwnd_ && std::any_of(windows_.begin(), windows_.end(),
                                                 [](const Shown& s) { return s.systemModal; });
    if (want && !inhibitor_) {
        if (globals_.inhibitManager) {
            inhibitor_ = zwlr_input_inhibit_manager_v1_get_inhibitor(globals_.inhibitManager);
        } else if (!toldNoInhibitor_) {
            // Without the manager inhibitor_ stays null and this branch is reached on every
            // update; the flag keeps the message to one.
            toldNoInhibitor_ = true;
            std::fprintf(stderr, "velkora: the compositor offers no zwlr_input_inhibit_manager_v1; its own key "
                                 "bindings still run while the password is asked\n");
        }
    } else if (!want && inhibitor_) {
        zwlr_input_inhibitor_v1_destroy(inhibitor_);
        inhibitor_ = nullptr;
    }
}

// Every view gets the same part, in coordinates of the virtual screen. Windows under the saver
// have no toplevel and are skipped.
void WindowSurfaces::Present(const Box& part) {
    for (auto& s : saverSurfaces_) s->View().Present(part);
    for (Shown& s : windows_) {
        if (s.toplevel) s.toplevel->View().Present(part);
    }
}

void WindowSurfaces::PresentAll() {
    for (auto& s : saverSurfaces_) s->View().PresentAll();
    for (Shown& s : windows_) {
        if (s.toplevel) s.toplevel->View().PresentAll();
    }
}

// Called after each dispatch by the device's TakeEvents, so views are flushed once the handlers
// have run.
void WindowSurfaces::Flush() {
    for (auto& s : saverSurfaces_) s->View().Flush();
    for (Shown& s : windows_) {
        if (s.toplevel) s.toplevel->View().Flush();
    }
}

// Looks through the saver's surfaces first, then the toplevels. The pointers in the result last
// only as long as those surfaces do.
WindowSurfaces::Found WindowSurfaces::Find(wl_surface* surface) {
    if (!surface) return {};
    for (auto& s : saverSurfaces_) {
        if (s->View().Surface() == surface)
            return Found{.view = &s->View(), .hwnd = saverHwnd_, .saver = true, .toplevel = nullptr, .captionBar = {}};
    }
    for (Shown& s : windows_) {
        if (s.toplevel && s.toplevel->View().Surface() == surface)
            return Found{.view = &s.toplevel->View(),
                         .hwnd = s.hwnd,
                         .saver = false,
                         .toplevel = s.toplevel.get(),
                         .captionBar = s.captionBar};
    }
    return {};
}

}  // namespace plat
