// window_destroy.cpp — DestroyWindow.
//
// The order is Windows': the pop-ups the window owns go first; the window is
// hidden (the focus, the capture and the activation move on); WM_DESTROY goes
// to the window and then to its children, while all their handles still work;
// then WM_NCDESTROY, children first, and each handle is freed with what waits
// for it (posted and input messages, timers).
#include "user/queue.h"
#include "user/timers.h"
#include "user/window_manager.h"
#include "user/window_show.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

void DestroyOwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND top : ZOrder()) {
        if (GetWindowPtr(top)->owner == owner) owned.push_back(top);
    }
    for (HWND hwnd : owned) DestroyWindow(hwnd);
}

void FreeWindow(HWND hwnd) {
    KillTimersOf(hwnd);
    DropMessagesFor(hwnd);
    ForgetActivation(hwnd);
    ForgetFocusAndCapture(hwnd);
    RemoveWindow(hwnd);
}

// Children first, so that no child outlives its parent's handle.
void FreeSubtree(HWND hwnd) {
    const Window* w = GetWindowPtr(hwnd);
    if (!w) return;
    for (HWND child : std::vector<HWND>(w->children)) FreeSubtree(child);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // WM_NCDESTROY may have made children; they go with it.
    if ((w = GetWindowPtr(hwnd)) == nullptr) return;
    for (HWND child : std::vector<HWND>(w->children)) FreeSubtree(child);
    FreeWindow(hwnd);
}

}  // namespace
}  // namespace plat

BOOL DestroyWindow(HWND hwnd) {
    const plat::Window* w = plat::GetWindowPtr(hwnd);
    if (!w || w->destroyed) return FALSE;
    if (plat::IsTopLevel(*w)) plat::DestroyOwnedWindows(hwnd);
    if (!(w = plat::GetWindowPtr(hwnd)) || w->destroyed) return TRUE;

    plat::ConcealWindow(hwnd, false);
    plat::MoveActivationFrom(hwnd);
    plat::TakeFocusFrom(hwnd);
    plat::TakeCaptureFrom(hwnd);
    if (!(w = plat::GetWindowPtr(hwnd)) || w->destroyed) return TRUE;

    std::vector<HWND> doomed = plat::Subtree(hwnd);
    for (HWND each : doomed) plat::GetWindowPtr(each)->destroyed = true;
    for (HWND each : doomed) {
        if (IsWindow(each)) SendMessage(each, WM_DESTROY, 0, 0);
    }
    plat::FreeSubtree(hwnd);
    return TRUE;
}

namespace plat {

void DestroyRemainingWindows() {
    while (!ZOrder().empty()) {
        if (!DestroyWindow(ZOrder().back())) break;  // one being destroyed already: it goes on its own
    }
}

}  // namespace plat
