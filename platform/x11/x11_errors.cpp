// x11_errors.cpp — counting protocol errors instead of exiting.
#include "x11/x11_errors.h"

namespace plat {
namespace {

unsigned long gErrors = 0;

int CountError(::Display*, XErrorEvent*) {
    ++gErrors;
    return 0;
}

}  // namespace

void InstallQuietErrorHandler() { XSetErrorHandler(CountError); }

ErrorTrap::ErrorTrap(::Display* display) : display_(display) {
    XSync(display_, False);
    before_ = gErrors;
}

bool ErrorTrap::Failed() {
    XSync(display_, False);
    return gErrors != before_;
}

}  // namespace plat
