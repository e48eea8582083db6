// monotonic_clock.cpp — the clock of the runs on a display.
#include <time.h>

#include "device/clock.h"

namespace plat {

uint32_t MonotonicMilliseconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 1000 + static_cast<uint64_t>(t.tv_nsec) / 1000000);
}

}  // namespace plat
