// wayland_connection.h — the connection to the compositor and the globals it
// offers. A connection that fails ends the run: there is no screen left to
// show anything on.
#pragma once

#include <wayland-client.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "viewporter-client-protocol.h"
#include "wayland/wayland_outputs.h"
#include "wlr-input-inhibitor-unstable-v1-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "wlr-screencopy-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace plat {

struct Globals {
    wl_compositor* compositor = nullptr;
    uint32_t compositorVersion = 0;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    uint32_t seatVersion = 0;
    // The seat tells its devices as soon as it is bound, before anyone
    // listens: what it told is kept, and told again to whoever asks later.
    uint32_t seatCapabilities = 0;
    std::function<void(uint32_t)> seatChanged;
    xdg_wm_base* wmBase = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    wp_viewporter* viewporter = nullptr;
    zwlr_screencopy_manager_v1* screencopy = nullptr;
    uint32_t screencopyVersion = 0;
    zwlr_input_inhibit_manager_v1* inhibitManager = nullptr;
    std::vector<std::unique_ptr<Output>> outputs;
};

class Connection {
public:
    // Connects to the socket at path (displayName is how messages name it)
    // and learns the globals and outputs. nullptr with a reason when there is
    // no compositor there, or it lacks what every run needs.
    static std::unique_ptr<Connection> Open(const std::string& path, const std::string& displayName,
                                            std::string* error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    wl_display* Display() const { return display_; }
    Globals& G() { return globals_; }

    // Sends what is queued, reads what has arrived and calls its handlers,
    // without waiting.
    void Dispatch();
    // Waits until the compositor sends something or timeoutMs pass (-1: no limit).
    void Wait(int timeoutMs);
    // Waits until the compositor has handled everything sent so far.
    void Roundtrip();

private:
    Connection() = default;
    [[noreturn]] void Lost();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    Globals globals_;
};

}  // namespace plat
