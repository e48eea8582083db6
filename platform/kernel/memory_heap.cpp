// memory_heap.cpp — blocks with handles and lock counts.
#include "kernel/memory_heap.h"

#include <cstdlib>
#include <new>

namespace plat {

MemoryHeap::MemoryHeap(HandleKind kind, const char* name, LiveCounter counter) : blocks_(kind) {
    RegisterLiveCounter(name, counter);
}

void MemoryHeap::FreeDeleter::operator()(uint8_t* p) const { std::free(p); }

MemoryHeap::Block::~Block() { UntrackBlock(bytes.get()); }

uint16_t MemoryHeap::Alloc(size_t bytes) {
    if (bytes == 0 || bytes > kMaxBlockBytes) return 0;
    try {
        auto block = std::make_unique<Block>();
        // calloc: zeroed pages come cheaply from the system for large blocks.
        block->bytes.reset(static_cast<uint8_t*>(std::calloc(bytes, 1)));
        if (!block->bytes) return 0;
        block->size = bytes;
        TrackBlock(block->bytes.get(), bytes);
        return blocks_.Add(std::move(block));  // a full table destroys the block, which untracks it
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void* MemoryHeap::Lock(uint16_t handle) {
    Block* block = blocks_.Get(handle);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

bool MemoryHeap::Unlock(uint16_t handle) {
    Block* block = blocks_.Get(handle);
    if (!block || block->locks == 0) return false;
    return --block->locks > 0;
}

bool MemoryHeap::Free(uint16_t handle) { return blocks_.Remove(handle); }

size_t MemoryHeap::Size(uint16_t handle) const {
    const Block* block = blocks_.Get(handle);
    return block ? block->size : 0;
}

}  // namespace plat
