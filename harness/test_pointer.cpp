// test_pointer.cpp — velkora-test-pointer: a virtual pointer for a headless
// sway, held until the compositor goes or the program is stopped, so that
// `swaymsg seat - cursor ...` has a pointer to move and click.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

// Connects to the compositor named by the environment, binds a seat and the virtual pointer
// manager, creates one pointer and then stays connected. Announced fills a Found while main waits
// in a roundtrip, so the globals are known before main looks at them. The pointer lasts as long as
// the connection, which is why the program idles in its dispatch loop instead of returning.
struct Found {
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    Found& found = *static_cast<Found*>(data);
    // With several seats the first one announced is kept.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !found.seat) {
        found.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        found.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

// libwayland needs a handler for each event it delivers, so removals get an empty one.
const wl_registry_listener kListener = {.global = Announced, .global_remove = [](void*, wl_registry*, uint32_t) {}};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "velkora-test-pointer: no compositor\n");
        return 1;
    }
    Found found;
    wl_registry_add_listener(wl_display_get_registry(display), &kListener, &found);
    // The registry's announcements are sent ahead of the roundtrip's reply, so they have all been
    // handled when this returns.
    wl_display_roundtrip(display);
    if (!found.manager) {
        std::fprintf(stderr, "velkora-test-pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
        return 1;
    }
    zwlr_virtual_pointer_manager_v1_create_virtual_pointer(found.manager, found.seat);
    // Dispatching also flushes the create request, then blocks for events; it turns negative once
    // the connection is lost.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
