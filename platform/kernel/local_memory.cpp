// local_memory.cpp — LocalAlloc and friends over the local heap.
#include "kernel/memory_heap.h"
#include "win16/kernel.h"

namespace {

plat::MemoryHeap& LocalHeap() {
    static plat::MemoryHeap heap(plat::HandleKind::LocalMem, "local memory", [] { return LocalHeap().LiveCount(); });
    return heap;
}

}  // namespace

// LMEM_FIXED and LMEM_MOVEABLE blocks alike never move, and every block starts
// zeroed, so the flags ask for nothing more.
HLOCAL LocalAlloc(UINT, UINT uBytes) { return LocalHeap().Alloc(uBytes); }

LPSTR LocalLock(HLOCAL hMem) { return static_cast<LPSTR>(LocalHeap().Lock(hMem)); }

BOOL LocalUnlock(HLOCAL hMem) { return LocalHeap().Unlock(hMem); }

HLOCAL LocalFree(HLOCAL hMem) { return LocalHeap().Free(hMem) ? 0 : hMem; }

UINT LocalSize(HLOCAL hMem) { return static_cast<UINT>(LocalHeap().Size(hMem)); }
