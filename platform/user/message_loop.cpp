// message_loop.cpp — GetMessage, PeekMessage and WaitMessage.
//
// The order is fixed: posted messages, the quit message once nothing posted
// is left, input, WM_PAINT for a window that needs painting, WM_TIMER for a
// due timer. Paints and timer messages are made at the moment they are asked
// for, so a window filter sees its pending paint and its due timers too.
#include "device/device.h"
#include "gdi/gdi_internal.h"
#include "user/input.h"
#include "user/queue.h"
#include "user/timers.h"
#include "user/update_region.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

DWORD& LastMessageTime() {
    static DWORD time = 0;
    return time;
}

std::optional<MSG> Synthesized(const MessageFilter& filter, bool remove) {
    uint32_t now = TheDevice().Now();
    std::optional<MSG> msg;
    if (filter.AdmitsNumber(WM_PAINT)) {
        if (HWND hwnd = NextWindowToPaint(filter.hwnd)) msg = MSG{hwnd, WM_PAINT, 0, 0, 0, {}};
    }
    if (!msg) msg = TakeDueTimer(filter, now, remove);
    if (msg) {
        msg->time = now;
        msg->pt = TheDevice().CursorPos();
    }
    return msg;
}

std::optional<MSG> FindMessage(const MessageFilter& filter, bool remove) {
    std::optional<MSG> msg = TakeQueuedMessage(filter, remove);
    if (!msg) msg = Synthesized(filter, remove);
    if (msg) LastMessageTime() = msg->time;
    return msg;
}

// Waits until a message the filter admits is there. False when the filter's
// window went away meanwhile, so nothing can come for it.
bool WaitFor(const MessageFilter& filter, bool remove, MSG* out) {
    PollInputEvents();
    for (;;) {
        if (std::optional<MSG> msg = FindMessage(filter, remove)) {
            *out = *msg;
            return true;
        }
        if (filter.hwnd && !GetWindowPtr(filter.hwnd)) return false;
        FlushScreenChanges();
        WaitForInputEvents(NextTimerDue(filter));
    }
}

}  // namespace
}  // namespace plat

BOOL GetMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
    if (!lpmsg || (hwnd && !plat::GetWindowPtr(hwnd))) return -1;
    if (!plat::WaitFor(plat::MessageFilter{hwnd, uMsgFilterMin, uMsgFilterMax}, true, lpmsg)) return -1;
    return lpmsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* lpmsg, HWND hwnd, UINT uFilterFirst, UINT uFilterLast, UINT fuRemove) {
    if (!lpmsg || (hwnd && !plat::GetWindowPtr(hwnd))) return FALSE;
    plat::FlushScreenChanges();
    plat::PollInputEvents();
    std::optional<MSG> msg =
        plat::FindMessage(plat::MessageFilter{hwnd, uFilterFirst, uFilterLast}, (fuRemove & PM_REMOVE) != 0);
    if (!msg) return FALSE;
    *lpmsg = *msg;
    return TRUE;
}

void WaitMessage(void) {
    MSG msg;
    plat::WaitFor(plat::MessageFilter{}, false, &msg);
}

DWORD GetMessageTime(void) { return plat::LastMessageTime(); }
