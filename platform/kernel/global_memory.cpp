// global_memory.cpp — GlobalAlloc and friends over the global heap.
#include "kernel/memory_heap.h"
#include "win16/kernel.h"

namespace {

plat::MemoryHeap& GlobalHeap() {
    static plat::MemoryHeap heap(plat::HandleKind::GlobalMem, "global memory", [] { return GlobalHeap().LiveCount(); });
    return heap;
}

}  // namespace

// GMEM_FIXED and GMEM_MOVEABLE blocks alike never move, and every block starts
// zeroed, so the flags ask for nothing more.
HGLOBAL GlobalAlloc(UINT, DWORD dwBytes) { return GlobalHeap().Alloc(dwBytes); }

LPVOID GlobalLock(HGLOBAL hMem) { return GlobalHeap().Lock(hMem); }

BOOL GlobalUnlock(HGLOBAL hMem) { return GlobalHeap().Unlock(hMem); }

HGLOBAL GlobalFree(HGLOBAL hMem) { return GlobalHeap().Free(hMem) ? 0 : hMem; }

DWORD GlobalSize(HGLOBAL hMem) { return static_cast<DWORD>(GlobalHeap().Size(hMem)); }
