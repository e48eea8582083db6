// display.cpp — the run's back end.
#include "display/display.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

std::unique_ptr<Display>& Current() {
    static std::unique_ptr<Display> display;
    return display;
}

}  // namespace

Display& TheDisplay() {
    if (!Current()) {
        std::fprintf(stderr, "velkora: the platform was used before it was started\n");
        std::abort();
    }
    return *Current();
}

bool HasDisplay() { return Current() != nullptr; }

void SetDisplay(std::unique_ptr<Display> display) { Current() = std::move(display); }

}  // namespace plat
