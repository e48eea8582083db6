// processors.h — how many processors work may be shared out to.
#pragma once

#include <cstddef>

namespace plat {

// The processors this process may run on (its affinity, as taskset or a
// container sets it), at least one.
int UsableProcessors();

// Threads for work of this size: one for each workPerThread of it, at least
// one, at most `most` and no more than the usable processors.
int WorkThreads(size_t work, size_t workPerThread, size_t most);

}  // namespace plat
