// processors.h — how many processors work may be shared out to.
#pragma once

namespace plat {

// The processors this process may run on (its affinity, as taskset or a
// container sets it), at least one.
int UsableProcessors();

}  // namespace plat
