// memory_blocks.cpp — the address map of live local and global blocks.
#include "kernel/memory_blocks.h"

#include <cstdint>
#include <map>

#include "kernel/memory_heap.h"

namespace plat {
namespace {

// Start address -> size, ordered so the block holding an address is the last
// one starting at or before it. Never destroyed: the heaps free their blocks
// at exit, after function statics made later than theirs are gone.
std::map<uintptr_t, size_t>& Blocks() {
    static auto* blocks = new std::map<uintptr_t, size_t>;
    return *blocks;
}

}  // namespace

void TrackBlock(const void* start, size_t size) { Blocks()[reinterpret_cast<uintptr_t>(start)] = size; }

void UntrackBlock(const void* start) { Blocks().erase(reinterpret_cast<uintptr_t>(start)); }

std::optional<size_t> BytesAvailableAt(const void* p) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    auto after = Blocks().upper_bound(address);
    if (after == Blocks().begin()) return std::nullopt;
    const auto& [start, size] = *std::prev(after);
    // The end of a block still belongs to it, with nothing left to read: a DIB
    // whose bits start where its block ends has no bits, not unbounded ones.
    if (address - start > size) return std::nullopt;
    return size - (address - start);
}

}  // namespace plat
