// device.cpp — the run's back end.
#include "device/device.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

// A local static is built on first use, so it does not depend on the initialisation order of other
// files' globals.
std::unique_ptr<Device>& Current() {
    static std::unique_ptr<Device> device;
    return device;
}

}  // namespace

Device& TheDevice() {
    if (!Current()) {
        std::fprintf(stderr, "velkora: the platform was used before it was started\n");
        std::abort();
    }
    return *Current();
}

bool HasDevice() { return Current() != nullptr; }

// Replacing the device destroys the old one and any reference to it dangles.
void SetDevice(std::unique_ptr<Device> device) { Current() = std::move(device); }

}  // namespace plat
