// interrupt_cleanup.h — an interrupted render leaves nothing behind.
//
// On SIGINT, SIGTERM or SIGHUP the run's own directory goes, with what is in
// it, and the program then ends by the signal as it would have. A file
// replacing OUT is made while the signals wait (InterruptsHeld), so it is
// either complete and renamed or never begun.
#pragma once

#include <signal.h>

#include <string>

namespace render {

// The directory, which holds files only, is removed on an interrupt until
// ForgetOnInterrupt. One at a time.
void RemoveOnInterrupt(const std::string& dir);
void ForgetOnInterrupt();

// While one lives, the interrupts wait, to be taken when it ends.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t before_;
};

// For a worker process: an interrupt ends it at once; the program clears up.
void LeaveInterruptsToDefault();

}  // namespace render
