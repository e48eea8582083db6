// timers.h — timers as the queue sees them: due ones become WM_TIMER
// messages when asked for, and the earliest due time bounds a wait.
#pragma once

#include <optional>

#include "user/queue.h"

namespace plat {

// The WM_TIMER of the due timer the filter admits that has waited longest;
// taking it (remove) schedules the timer's next message.
std::optional<MSG> TakeDueTimer(const MessageFilter& filter, uint32_t now, bool remove);
// When the next timer the filter admits falls due.
std::optional<uint32_t> NextTimerDue(const MessageFilter& filter);
// Whether that timer of that window is live with that procedure, so that a
// WM_TIMER naming it may call it.
bool IsLiveTimerProc(HWND hwnd, UINT id, TIMERPROC proc);
void KillTimersOf(HWND hwnd);

}  // namespace plat
