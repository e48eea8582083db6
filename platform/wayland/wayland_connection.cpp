// wayland_connection.cpp — connecting, binding the globals, dispatching.
#include "wayland/wayland_connection.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "kernel/run_end.h"

namespace plat {
namespace {

// The versions this back end speaks; an older compositor's are taken as offered.
constexpr uint32_t kCompositorVersion = 4;  // wl_surface.damage_buffer
// Raising one of these lets the compositor send newer events, and libwayland ends the process on
// an event whose listener slot is null, so the listener tables have to grow with it.
constexpr uint32_t kSeatVersion = 5;
// Version 3 includes scale and done but not yet name and description, so those two slots in the
// output listener stay quiet.
constexpr uint32_t kOutputVersion = 3;
constexpr uint32_t kLayerShellVersion = 4;
constexpr uint32_t kScreencopyVersion = 3;

// Binds at the lower of the two versions, since asking for more than was offered is a protocol
// error: offered 3 and wanted 4 gives 3, offered 6 and wanted 4 gives 4. Pass bound where later
// code has to know which requests the object understands.
template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface* interface, uint32_t offered, uint32_t wanted,
        uint32_t* bound = nullptr) {
    const uint32_t version = std::min(offered, wanted);
    if (bound) *bound = version;
    return static_cast<T*>(wl_registry_bind(registry, name, interface, version));
}

// data is the Globals passed when the listener was added. The empty name handler is needed because
// a seat of version 2 or later sends that event.
const wl_seat_listener kSeatListener = {
    .capabilities =
        [](void* data, wl_seat*, uint32_t capabilities) {
            Globals& g = *static_cast<Globals*>(data);
            g.seatCapabilities = capabilities;
            // The first capabilities arrive during Open, when no callback is set yet, and calling
            // an empty std::function would throw.
            if (g.seatChanged) g.seatChanged(capabilities);
        },
    .name = [](void*, wl_seat*, const char*) {},
};

// A compositor may treat a client that does not pong as hung. The answer goes out only while
// events are dispatched, so long work between dispatches delays it.
const xdg_wm_base_listener kWmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

// Runs for each global during the first round trip of Open, and again if one appears later. name
// is the registry's number for the global, not its text. Interfaces that match no branch are
// ignored.
void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    Globals& g = *static_cast<Globals*>(data);
    const std::string which = interface;
    if (which == wl_compositor_interface.name) {
        g.compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version, kCompositorVersion,
                                           &g.compositorVersion);
    } else if (which == wl_shm_interface.name) {
        g.shm = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (which == wl_seat_interface.name && !g.seat) {
        // Only the first seat is bound; the condition above passes over the others, so seat, its
        // version and its capabilities always belong together.
        g.seat = Bind<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion, &g.seatVersion);
        // Added right after the bind, before anything else is dispatched, so that the first
        // capabilities event finds its handler.
        wl_seat_add_listener(g.seat, &kSeatListener, &g);
    } else if (which == xdg_wm_base_interface.name) {
        g.wmBase = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
        xdg_wm_base_add_listener(g.wmBase, &kWmBaseListener, nullptr);
    } else if (which == zwlr_layer_shell_v1_interface.name) {
        g.layerShell =
            Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, kLayerShellVersion);
    } else if (which == wp_viewporter_interface.name) {
        g.viewporter = Bind<wp_viewporter>(registry, name, &wp_viewporter_interface, version, 1);
    } else if (which == zwlr_screencopy_manager_v1_interface.name) {
        g.screencopy = Bind<zwlr_screencopy_manager_v1>(registry, name, &zwlr_screencopy_manager_v1_interface,
                                                        version, kScreencopyVersion, &g.screencopyVersion);
    } else if (which == zwlr_input_inhibit_manager_v1_interface.name) {
        g.inhibitManager =
            Bind<zwlr_input_inhibit_manager_v1>(registry, name, &zwlr_input_inhibit_manager_v1_interface, version, 1);
    } else if (which == wl_output_interface.name) {
        // Allocated on its own because the listener keeps the address of this Output; it has to
        // stay put when the outputs vector grows.
        auto output = std::make_unique<Output>();
        output->output = Bind<wl_output>(registry, name, &wl_output_interface, version, kOutputVersion);
        output->globalName = name;
        ListenToOutput(*output);
        g.outputs.push_back(std::move(output));
    }
}

// An output that goes takes its saver surface with it (the layer surface is
// closed); the screen keeps its size for the rest of the run.
void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {.global = Announced, .global_remove = Removed};

// Names the first required global that was not announced, or gives an empty string when all are
// there. Either shell will do. The seat, viewporter, screencopy and input inhibitor are not
// checked here, so their users have to cope with a null pointer.
std::string Missing(const Globals& g) {
    if (!g.compositor) return "wl_compositor";
    if (!g.shm) return "wl_shm";
    if (!g.layerShell && !g.wmBase) return "zwlr_layer_shell_v1 or xdg_wm_base";
    return "";
}

}  // namespace

// On every failure after the connect, returning nullptr also destroys c, so the destructor has to
// cope with a Connection whose globals are only partly filled.
std::unique_ptr<Connection> Connection::Open(const std::string& path, const std::string& displayName,
                                             std::string* error) {
    wl_display* display = wl_display_connect(path.c_str());
    if (!display) {
        *error = "no Wayland compositor answers at \"" + displayName + "\" (" + path + ")";
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. The object stays on the heap for
    // its whole life, as the registry listener holds the address of its globals_.
    std::unique_ptr<Connection> c(new Connection);
    c->display_ = display;
    c->registry_ = wl_display_get_registry(display);
    // Has to come before the round trip, or the announcements would be dispatched with no listener
    // to take them.
    wl_registry_add_listener(c->registry_, &kRegistryListener, &c->globals_);
    // The first round trip announces the globals, the second the outputs' details.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) {
        *error = "the Wayland compositor at \"" + displayName + "\" closed the connection";
        return nullptr;
    }
    const std::string missing = Missing(c->globals_);
    if (!missing.empty()) {
        *error = "the Wayland compositor at \"" + displayName + "\" offers no " + missing;
        return nullptr;
    }
    if (c->globals_.outputs.empty()) {
        *error = "the Wayland compositor at \"" + displayName + "\" has no outputs";
        return nullptr;
    }
    return c;
}

// Lets go of the bound objects first, then the registry, and the display last, since each proxy
// needs a live display. The null checks cover optional globals and an Open that failed halfway. A
// failing round trip is ignored here, so a dead connection does not turn the teardown into a call
// of Lost.
Connection::~Connection() {
    Globals& g = globals_;
    for (auto& o : g.outputs) wl_output_destroy(o->output);
    if (g.inhibitManager) zwlr_input_inhibit_manager_v1_destroy(g.inhibitManager);
    if (g.screencopy) zwlr_screencopy_manager_v1_destroy(g.screencopy);
    if (g.viewporter) wp_viewporter_destroy(g.viewporter);
    if (g.layerShell) zwlr_layer_shell_v1_destroy(g.layerShell);
    if (g.wmBase) xdg_wm_base_destroy(g.wmBase);
    if (g.seat) wl_seat_destroy(g.seat);
    if (g.shm) wl_shm_destroy(g.shm);
    if (g.compositor) wl_compositor_destroy(g.compositor);
    if (registry_) wl_registry_destroy(registry_);
    wl_display_roundtrip(display_);  // what we let go is gone before we go
    wl_display_disconnect(display_);
}

// Never returns, and the callers rely on that: none of them has a path for going on after a
// failure. A code of 0 means libwayland recorded no error, as when poll reports only a hangup.
void Connection::Lost() {
    const int code = wl_display_get_error(display_);
    std::string why = code ? std::strerror(code) : "the connection ended";
    // EPROTO means the compositor rejected a request; the details then name the interface and
    // error number. The interface can be null, hence the fallback text.
    if (code == EPROTO) {
        const wl_interface* interface = nullptr;
        uint32_t id = 0;
        const uint32_t error = wl_display_get_protocol_error(display_, &interface, &id);
        why = "protocol error " + std::to_string(error) + " on " + (interface ? interface->name : "an object");
    }
    // Ending the process lets go of the instance lock and of anything the
    // compositor held for us.
    EndRunEarly(1, "velkora: the Wayland compositor went away (" + why + "); the saver ends");
}

// Follows libwayland's read sequence: prepare, flush, then read or cancel, then dispatch. Handlers
// run inside this call, both in the first loop and at the end.
void Connection::Dispatch() {
    // prepare_read refuses while events are still queued, so the queue is emptied until it agrees.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0) Lost();
    }
    // EAGAIN only means that the socket's buffer is full; the rest stays queued for a later flush.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        Lost();
    }
    pollfd p{wl_display_get_fd(display_), POLLIN, 0};
    // The timeout of 0 makes this a mere look at the socket, so the read below does not block.
    if (poll(&p, 1, 0) > 0) {
        if (wl_display_read_events(display_) < 0) Lost();
    } else {
        // A successful prepare_read has to be paired with a read or a cancel.
        wl_display_cancel_read(display_);
    }
    // read_events only puts the events in the queue; this call runs their handlers.
    if (wl_display_dispatch_pending(display_) < 0) Lost();
}

// Only sleeps: it reads and dispatches nothing, so Dispatch has to follow. It should also come
// before, because events already in the queue do not wake poll. The flush comes first, as the
// compositor cannot answer requests it has not received.
void Connection::Wait(int timeoutMs) {
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) Lost();
    pollfd p{wl_display_get_fd(display_), POLLIN, 0};
    // A signal ends the wait early without an error; WaitForInput then loops and works out its
    // timeout anew.
    if (poll(&p, 1, timeoutMs) < 0 && errno != EINTR) Lost();
    // A hangup with data still to read is left to the next Dispatch, so that the last events, such
    // as a protocol error, are read before the run ends.
    if (p.revents & (POLLERR | POLLHUP) && !(p.revents & POLLIN)) Lost();
}

// Runs the handlers of events that arrive meanwhile, so what they store is up to date on return.
void Connection::Roundtrip() {
    if (wl_display_roundtrip(display_) < 0) Lost();
}

}  // namespace plat
