// x11_errors.cpp — counting protocol errors instead of exiting.
#include "x11/x11_errors.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

unsigned long gErrors = 0;

int CountError(::Display*, XErrorEvent*) {
    ++gErrors;
    return 0;
}

// Xlib cannot go on without its connection; say so in a line of our own.
// The process ends at once: the display the exit would clean up is gone.
int ConnectionLost(::Display*) {
    std::fflush(stdout);
    std::fputs("velkora: the connection to the X display was lost\n", stderr);
    std::_Exit(1);
}

}  // namespace

void InstallQuietErrorHandler() {
    XSetErrorHandler(CountError);
    XSetIOErrorHandler(ConnectionLost);
}

ErrorTrap::ErrorTrap(::Display* display) : display_(display) {
    XSync(display_, False);
    before_ = gErrors;
}

bool ErrorTrap::Failed() {
    XSync(display_, False);
    return gErrors != before_;
}

}  // namespace plat
