// queue.h — the task's one message queue: posted messages, input messages
// and the quit flag. Paints and timer messages are made when asked for.
#pragma once

#include <deque>
#include <optional>

#include "win16/types.h"

namespace plat {

// What GetMessage and PeekMessage ask for: one window (0: any) and a range of
// message numbers (0, 0: all).
struct MessageFilter {
    HWND hwnd = 0;
    UINT first = 0;
    UINT last = 0;

    bool AdmitsNumber(UINT message) const { return (first == 0 && last == 0) || (message >= first && message <= last); }
    bool Admits(HWND target, UINT message) const { return (hwnd == 0 || target == hwnd) && AdmitsNumber(message); }
};

// Takes the first message that the filter admits from the posted messages, the
// quit flag or the input messages, in that order.
std::optional<MSG> TakeQueuedMessage(const MessageFilter& filter, bool remove);

// False when the input queue is full and the message is dropped.
bool QueueInputMessage(const MSG& msg);
// Posted in front of everything else (the character of a translated key).
void PostMessageFirst(const MSG& msg);
// A window is going: what waits for it goes too.
void DropMessagesFor(HWND hwnd);

}  // namespace plat
