// timers.cpp — SetTimer and KillTimer on the system tick.
//
// As on Windows 3.x, timers count system ticks: an interval is rounded up to
// whole ticks (at least one), so a 1 ms timer gives one WM_TIMER per tick.
// Due times lie on the tick grid that starts at SetTimer. A timer has at most
// one message pending; after it is taken the next is due one interval after
// the tick it was taken on, so a late timer yields one message, not a burst.
#include "user/timers.h"

#include <algorithm>
#include <vector>

#include "device/clock.h"
#include "device/device.h"
#include "kernel/live_handles.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// Windows 3.x had far fewer; the bound only keeps a runaway caller in check.
constexpr size_t kMaxTimers = 256;

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    TIMERPROC proc = nullptr;
    uint32_t tick = 0;
    uint32_t interval = 0;
    uint32_t gridStart = 0;  // a tick on which the timer's grid lies
    uint32_t due = 0;
};

std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

size_t LiveTimers() { return Timers().size(); }

const bool registered = (RegisterLiveCounter("timers", LiveTimers), true);

bool IsDue(const Timer& t, uint32_t now) { return static_cast<int32_t>(now - t.due) >= 0; }

bool Admits(const MessageFilter& filter, const Timer& t) {
    return filter.AdmitsNumber(WM_TIMER) && (filter.hwnd == 0 || t.hwnd == filter.hwnd);
}

void Schedule(Timer& t, uint32_t now) {
    uint32_t ticksSinceGrid = (now - t.gridStart) / t.tick;
    t.gridStart += ticksSinceGrid * t.tick;
    t.due = t.gridStart + t.interval;
}

auto FindTimer(HWND hwnd, UINT id) {
    return std::find_if(Timers().begin(), Timers().end(),
                        [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// Timers without a window get an id of their own, as SetTimer returns them.
UINT FreeTaskTimerId() {
    UINT id = 1;
    while (FindTimer(0, id) != Timers().end()) ++id;
    return id;
}

}  // namespace

std::optional<MSG> TakeDueTimer(const MessageFilter& filter, uint32_t now, bool remove) {
    Timer* chosen = nullptr;
    for (Timer& t : Timers()) {
        if (!Admits(filter, t) || !IsDue(t, now)) continue;
        if (!chosen || static_cast<int32_t>(t.due - chosen->due) < 0) chosen = &t;
    }
    if (!chosen) return std::nullopt;
    MSG msg{};
    msg.hwnd = chosen->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = chosen->id;
    msg.lParam = reinterpret_cast<LPARAM>(chosen->proc);
    if (remove) Schedule(*chosen, now);
    return msg;
}

std::optional<uint32_t> NextTimerDue(const MessageFilter& filter) {
    std::optional<uint32_t> next;
    for (const Timer& t : Timers()) {
        if (!Admits(filter, t)) continue;
        if (!next || static_cast<int32_t>(t.due - *next) < 0) next = t.due;
    }
    return next;
}

bool IsLiveTimerProc(HWND hwnd, UINT id, TIMERPROC proc) {
    auto it = FindTimer(hwnd, id);
    return it != Timers().end() && it->proc == proc;
}

void KillTimersOf(HWND hwnd) {
    std::erase_if(Timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace plat

UINT SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc) {
    if (hwnd && !plat::GetWindowPtr(hwnd)) return 0;
    UINT id = hwnd ? idTimer : plat::FreeTaskTimerId();
    auto it = plat::FindTimer(hwnd, id);
    if (it == plat::Timers().end()) {
        if (plat::Timers().size() >= plat::kMaxTimers) return 0;
        plat::Timers().push_back(plat::Timer{});
        it = plat::Timers().end() - 1;
    }
    uint32_t tick = std::max<uint32_t>(1, plat::TimerTickMs());
    uint32_t ticks = std::max<uint32_t>(1, (uTimeout + tick - 1) / tick);
    uint32_t now = plat::TheDevice().Now();
    *it = plat::Timer{hwnd, id, tmprc, tick, ticks * tick, now, now + ticks * tick};
    // Windows returns non-zero on success; a window's timer 0 still needs a non-zero answer.
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT idTimer) {
    auto it = plat::FindTimer(hwnd, idTimer);
    if (it == plat::Timers().end()) return FALSE;
    plat::Timers().erase(it);
    return TRUE;
}
