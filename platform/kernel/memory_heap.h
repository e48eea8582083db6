// memory_heap.h — the blocks behind LocalAlloc and GlobalAlloc.
//
// One heap per API family, each with its own handle table. Fixed and
// moveable blocks behave alike: a block never moves while it lives, so the
// address a lock gave stays good until the block is freed. Every block also
// goes into the address map behind BytesAvailableAt (memory_blocks.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "kernel/handle_table.h"
#include "kernel/live_handles.h"

namespace plat {

class MemoryHeap {
public:
    // Refused (0 handle) above this: no program of ours needs more, and a
    // corrupt size should fail here rather than exhaust the machine.
    static constexpr size_t kMaxBlockBytes = size_t{512} << 20;

    // Registers counter under name for the live-handle report.
    MemoryHeap(HandleKind kind, const char* name, LiveCounter counter);

    // 0 for a size of 0, above the limit, or when memory or handles run out.
    // Blocks always start zeroed, so the ZEROINIT flag needs no special case.
    uint16_t Alloc(size_t bytes);
    void* Lock(uint16_t handle);
    // Whether the block is still locked afterwards; false for a block that
    // was not locked or a stale handle.
    bool Unlock(uint16_t handle);
    // Frees a locked block too, as Windows 3.x did: the owner is done with it
    // and the lock count does not outlive the block. False for a stale handle.
    bool Free(uint16_t handle);
    size_t Size(uint16_t handle) const;
    size_t LiveCount() const { return blocks_.LiveCount(); }

private:
    struct FreeDeleter {
        void operator()(uint8_t* p) const;
    };
    struct Block {
        std::unique_ptr<uint8_t, FreeDeleter> bytes;
        size_t size = 0;
        unsigned locks = 0;
        ~Block();
    };

    HandleTable<Block> blocks_;
};

// The address map of live blocks, kept by MemoryHeap.
void TrackBlock(const void* start, size_t size);
void UntrackBlock(const void* start);

}  // namespace plat
