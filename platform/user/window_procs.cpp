// window_procs.cpp — procedure tokens for GWL_WNDPROC, and CallWindowProc.
#include "user/window_procs.h"

#include <cstdint>
#include <vector>

#include "win16/user.h"

namespace plat {
namespace {

// Linux never maps the first 64 KiB, so values from here up to there are no code address.
constexpr LONG kFirstToken = 0x1000;
// Exclusive bound: tokens run from 0x1000 to 0xFFFF, which leaves room for 0xF000 (61440)
// different procedures.
constexpr LONG kTokenLimit = 0x10000;

std::vector<WNDPROC>& Procs() {
    static std::vector<WNDPROC> procs;
    return procs;
}

}  // namespace

// A token is a position in Procs() plus 0x1000: the first procedure gets 0x1000, the second
// 0x1001. Entries are never removed, and a known procedure gets its old token again. Returns 0 for
// null or once the range is full.
LONG TokenForProc(WNDPROC proc) {
    if (!proc) return 0;
    std::vector<WNDPROC>& procs = Procs();
    for (size_t i = 0; i < procs.size(); ++i) {
        if (procs[i] == proc) return kFirstToken + static_cast<LONG>(i);
    }
    if (kFirstToken + static_cast<LONG>(procs.size()) >= kTokenLimit) return 0;
    procs.push_back(proc);
    return kFirstToken + static_cast<LONG>(procs.size() - 1);
}

WNDPROC ProcForToken(LONG token) {
    size_t index = static_cast<size_t>(token - kFirstToken);
    if (token < kFirstToken || index >= Procs().size()) return nullptr;
    return Procs()[index];
}

// A value in the token range that was not handed out gives nullptr, for which CallWindowProc
// returns 0.
WNDPROC ResolveProc(WNDPROC proc) {
    auto value = reinterpret_cast<uintptr_t>(proc);
    if (value >= static_cast<uintptr_t>(kFirstToken) && value < static_cast<uintptr_t>(kTokenLimit))
        return ProcForToken(static_cast<LONG>(value));
    return proc;
}

}  // namespace plat

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    WNDPROC target = plat::ResolveProc(proc);
    return target ? target(hwnd, uMsg, wParam, lParam) : 0;
}
