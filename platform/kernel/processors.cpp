// processors.cpp — the process's affinity mask, counted.
#include "kernel/processors.h"

#include <sched.h>

#include <algorithm>

namespace plat {

// Sizes thread pools from the affinity mask, counting one processor when it cannot be read.
int UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

int WorkThreads(size_t work, size_t workPerThread, size_t most) {
    const size_t processors = static_cast<size_t>(UsableProcessors());
    // Work 1000 at 300 per thread gives 3, cut to 2 on two processors; workPerThread must not be
    // 0.
    return static_cast<int>(std::clamp<size_t>(work / workPerThread, 1, std::max<size_t>(1, std::min(most, processors))));
}

}  // namespace plat
