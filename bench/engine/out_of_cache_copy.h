// out_of_cache_copy.h — the benchmark's baseline: memcpy of a row's bytes
// from and to memory the caches do not hold, the speed any row function
// would reach if it only had to move its bytes once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ebench {

// Size of the last-level cache of the first CPU, from
// /sys/devices/system/cpu/cpu0/cache, else sysconf, else 32 MiB.
size_t LastLevelCacheBytes();

// Copies `bytes` per call from a source to a destination buffer that walk
// through a working set four times the last-level cache, so that every copy
// reads and writes memory no cache holds any more.
class OutOfCacheCopy {
public:
    explicit OutOfCacheCopy(size_t bytes);
    void Next();
    static size_t WorkingSetBytes();

private:
    size_t bytes_, offset_ = 0;
    std::vector<uint8_t>& source_;
    std::vector<uint8_t>& target_;
};

}  // namespace ebench
