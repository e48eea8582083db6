// dispatch.cpp — SendMessage, DispatchMessage and TranslateMessage.
#include "user/queue.h"
#include "user/timers.h"
#include "user/window_tree.h"
#include "win16/user.h"

LRESULT SendMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w) return 0;
    return w->proc(hwnd, uMsg, wParam, lParam);
}

LONG DispatchMessage(const MSG* lpmsg) {
    if (!lpmsg) return 0;
    if (lpmsg->message == WM_TIMER && lpmsg->lParam) {
        // Only a procedure that a live timer was set with is called: lParam
        // of a posted WM_TIMER is no address to jump to.
        auto proc = reinterpret_cast<TIMERPROC>(lpmsg->lParam);
        if (plat::IsLiveTimerProc(lpmsg->hwnd, lpmsg->wParam, proc)) proc(lpmsg->hwnd, WM_TIMER, lpmsg->wParam, lpmsg->time);
        return 0;
    }
    return SendMessage(lpmsg->hwnd, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
}

BOOL TranslateMessage(const MSG* lpmsg) {
    if (!lpmsg || (lpmsg->message != WM_KEYDOWN && lpmsg->message != WM_SYSKEYDOWN)) return FALSE;
    BYTE ch = KEY_CHAR_FROM_LPARAM(lpmsg->lParam);
    if (!ch) return FALSE;
    MSG charMsg = *lpmsg;
    charMsg.message = lpmsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    charMsg.wParam = ch;
    plat::PostMessageFirst(charMsg);
    return TRUE;
}
