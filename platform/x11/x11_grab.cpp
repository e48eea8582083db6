// x11_grab.cpp — grabs with retries.
#include "x11/x11_grab.h"

#include <chrono>
#include <thread>

namespace plat {
namespace {

// Takes the keyboard and the pointer for one window, keeping whichever grab succeeds and asking
// again only for the refused one. A result can therefore be half filled, and the caller has to
// look at both flags.
constexpr auto kPause = std::chrono::milliseconds(20);
constexpr unsigned kPointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

}  // namespace

GrabResult GrabInput(::Display* display, Window window, Cursor cursor, int attempts) {
    GrabResult result;
    for (int attempt = 0; attempt < attempts && !result.Both(); ++attempt) {
        // The pause stands before a retry and not after the last refusal: 50 attempts that all
        // fail sleep 49 times, about 980 ms, and block the calling thread meanwhile.
        if (attempt > 0) std::this_thread::sleep_for(kPause);
        if (!result.keyboard)
            result.keyboard = XGrabKeyboard(display, window, True, GrabModeAsync, GrabModeAsync, CurrentTime) ==
                              GrabSuccess;
        if (!result.pointer)
            result.pointer = XGrabPointer(display, window, True, kPointerEvents, GrabModeAsync, GrabModeAsync, None,
                                          cursor, CurrentTime) == GrabSuccess;
    }
    return result;
}

void ChangeGrabCursor(::Display* display, Cursor cursor) {
    // This request replaces the grab's event mask as well as its cursor, so the mask used for the
    // grab is passed again.
    XChangeActivePointerGrab(display, kPointerEvents, cursor, CurrentTime);
}

void ReleaseInput(::Display* display) {
    XUngrabKeyboard(display, CurrentTime);
    XUngrabPointer(display, CurrentTime);
}

}  // namespace plat
