// x11_errors.h — X protocol errors as values. Xlib's default handler ends the
// process on any error; a saver must not die because, say, a window it wanted
// to focus was not viewable yet, so errors are counted instead.
#pragma once

#include <X11/Xlib.h>

namespace plat {

// Replaces Xlib's fatal error handler for the whole process; a lost
// connection still ends it, with a line saying so.
void InstallQuietErrorHandler();

// Notes whether the requests made during its life caused an error.
class ErrorTrap {
public:
    explicit ErrorTrap(::Display* display);
    // Waits for the server to answer everything asked so far.
    bool Failed();

private:
    ::Display* display_;
    unsigned long before_;
};

}  // namespace plat
