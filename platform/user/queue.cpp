// queue.cpp — posted and input messages, PostMessage, PostQuitMessage.
#include "user/queue.h"

#include <algorithm>

#include "device/device.h"
#include "user/window_tree.h"
#include "win16/user.h"

namespace plat {
namespace {

// Bounds that a runaway poster cannot push memory past; Windows had them too.
constexpr size_t kMaxPosted = 4096;
constexpr size_t kMaxInput = 1024;

// Quitting is a flag and not an entry in posted, so it takes no room there and can wait behind
// messages posted later.
struct Queue {
    std::deque<MSG> posted;
    std::deque<MSG> input;
    bool quit = false;
    int16_t quitCode = 0;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

std::optional<MSG> TakeFrom(std::deque<MSG>& list, const MessageFilter& filter, bool remove) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const MSG& m) { return filter.Admits(m.hwnd, m.message); });
    if (it == list.end()) return std::nullopt;
    // The oldest admitted message is copied; without remove it stays, and the next call finds it
    // again.
    MSG msg = *it;
    if (remove) list.erase(it);
    return msg;
}

std::optional<MSG> TakeQuit(const MessageFilter& filter, bool remove) {
    Queue& q = TheQueue();
    // WM_QUIT belongs to no window, so a filter for one window never sees it.
    if (!q.quit || filter.hwnd != 0 || !filter.AdmitsNumber(WM_QUIT)) return std::nullopt;
    if (remove) q.quit = false;
    MSG msg{};
    msg.message = WM_QUIT;
    msg.wParam = static_cast<WPARAM>(q.quitCode);
    return msg;
}

}  // namespace

std::optional<MSG> TakeQueuedMessage(const MessageFilter& filter, bool remove) {
    Queue& q = TheQueue();
    // The order is the rule: a quit waits until no admitted posted message is left, but comes
    // ahead of waiting input.
    if (auto msg = TakeFrom(q.posted, filter, remove)) return msg;
    if (auto msg = TakeQuit(filter, remove)) return msg;
    return TakeFrom(q.input, filter, remove);
}

bool QueueInputMessage(const MSG& msg) {
    std::deque<MSG>& input = TheQueue().input;
    if (input.size() >= kMaxInput) return false;
    // Moves pile up while the program is busy; only where the mouse is now matters.
    if (msg.message == WM_MOUSEMOVE && !input.empty() && input.back().message == WM_MOUSEMOVE &&
        input.back().hwnd == msg.hwnd && input.back().wParam == msg.wParam) {
        // Only the newest entry is replaced, so a click between two moves keeps its place.
        input.back() = msg;
        return true;
    }
    input.push_back(msg);
    return true;
}

// Goes ahead of all posted messages, with time and position as the caller set them; kMaxPosted is
// not applied.
void PostMessageFirst(const MSG& msg) { TheQueue().posted.push_front(msg); }

// A pending quit is not affected.
void DropMessagesFor(HWND hwnd) {
    Queue& q = TheQueue();
    auto forWindow = [hwnd](const MSG& m) { return m.hwnd == hwnd; };
    std::erase_if(q.posted, forWindow);
    std::erase_if(q.input, forWindow);
}

}  // namespace plat

BOOL PostMessage(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // A zero hwnd is accepted and posts a message that belongs to no window.
    if (hwnd && !plat::GetWindowPtr(hwnd)) return FALSE;
    std::deque<MSG>& posted = plat::TheQueue().posted;
    if (posted.size() >= plat::kMaxPosted) return FALSE;
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = uMsg;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Time and cursor are those of posting, not of retrieval.
    msg.time = plat::TheDevice().Now();
    msg.pt = plat::TheDevice().CursorPos();
    posted.push_back(msg);
    return TRUE;
}

void PostQuitMessage(int16_t nExitCode) {
    // A second call before the quit is taken only replaces the code; one WM_QUIT results.
    plat::TheQueue().quit = true;
    plat::TheQueue().quitCode = nExitCode;
}
