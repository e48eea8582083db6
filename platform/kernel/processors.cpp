// processors.cpp — the process's affinity mask, counted.
#include "kernel/processors.h"

#include <sched.h>

#include <algorithm>

namespace plat {

int UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

}  // namespace plat
