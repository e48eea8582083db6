// proc_instance.cpp — MakeProcInstance and FreeProcInstance.
//
// There are no data segments to bind, so an instance thunk is the procedure
// itself; the ones handed out are counted so that a free of a procedure
// that was never made, or a second free, changes nothing.
#include <map>
#include <new>

#include "kernel/live_handles.h"
#include "win16/kernel.h"

namespace {

std::map<FARPROC, size_t>& Made() {
    static std::map<FARPROC, size_t> made;
    static const bool counted = (plat::RegisterLiveCounter("procedure thunks", [] {
                                     size_t n = 0;
                                     for (const auto& [proc, count] : Made()) n += count;
                                     return n;
                                 }),
                                 true);
    (void)counted;
    return made;
}

}  // namespace

FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE) {
    if (!lpProc) return nullptr;
    try {
        ++Made()[lpProc];
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return lpProc;
}

void FreeProcInstance(FARPROC lpProc) {
    auto it = Made().find(lpProc);
    if (it == Made().end()) return;
    if (--it->second == 0) Made().erase(it);
}
