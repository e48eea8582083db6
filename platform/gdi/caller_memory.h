// caller_memory.h — how far the platform may read or write at a program's
// pointer: to the end of the memory block it lies in when the platform handed
// that block out, else as far as the call itself says.
#pragma once

#include <algorithm>
#include <cstddef>

#include "kernel/memory_blocks.h"

namespace plat {

inline size_t BytesAt(const void* p, size_t claimed) {
    if (p == nullptr) return 0;
    return std::min(claimed, BytesAvailableAt(p).value_or(claimed));
}

}  // namespace plat
