// out_of_cache_copy.cpp — memcpy over a working set larger than the caches.
#include "out_of_cache_copy.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace ebench {

namespace {

// "32768K", "1M" or a plain number of bytes, as sysfs writes cache sizes.
size_t ParseCacheSize(const std::string& text) {
    size_t value = std::stoul(text);
    char unit = text.empty() ? ' ' : text.back();
    return unit == 'K' ? value << 10 : unit == 'M' ? value << 20 : unit == 'G' ? value << 30 : value;
}

size_t SysfsLastLevelCache() {
    int bestLevel = 0;
    size_t bestSize = 0;
    for (int index = 0;; index++) {
        std::string dir = "/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/";
        std::ifstream levelFile(dir + "level"), typeFile(dir + "type"), sizeFile(dir + "size");
        int level = 0;
        std::string type, size;
        if (!(levelFile >> level) || !(typeFile >> type) || !(sizeFile >> size)) break;
        if (type == "Instruction" || level < bestLevel) continue;
        try {
            bestSize = ParseCacheSize(size);
            bestLevel = level;
        } catch (const std::exception&) {
            continue;
        }
    }
    return bestSize;
}

size_t SysconfLastLevelCache() {
    for (int name : {_SC_LEVEL4_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE, _SC_LEVEL2_CACHE_SIZE}) {
        long size = sysconf(name);
        if (size > 0) return (size_t)size;
    }
    return 0;
}

// Half 0 is the source, half 1 the target. Both live for the whole run,
// filled once so that no page is first touched while timed.
std::vector<uint8_t>& WorkingHalf(int which) {
    static std::vector<uint8_t> halves[2];
    if (halves[which].empty()) halves[which].assign(OutOfCacheCopy::WorkingSetBytes() / 2, (uint8_t)(which + 1));
    return halves[which];
}

}  // namespace

size_t LastLevelCacheBytes() {
    static const size_t bytes = [] {
        if (size_t size = SysfsLastLevelCache()) return size;
        if (size_t size = SysconfLastLevelCache()) return size;
        return (size_t)32 << 20;
    }();
    return bytes;
}

size_t OutOfCacheCopy::WorkingSetBytes() { return 4 * LastLevelCacheBytes(); }

OutOfCacheCopy::OutOfCacheCopy(size_t bytes) : bytes_(bytes), source_(WorkingHalf(0)), target_(WorkingHalf(1)) {}

void OutOfCacheCopy::Next() {
    if (offset_ + bytes_ > source_.size()) offset_ = 0;
    std::memcpy(target_.data() + offset_, source_.data() + offset_, bytes_);
    offset_ += bytes_;
}

}  // namespace ebench
