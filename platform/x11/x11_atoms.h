// x11_atoms.h — the atoms the back end speaks with window managers and
// other clients, asked of the server once.
#pragma once

#include <X11/Xlib.h>

namespace plat {

struct X11Atoms {
    Atom wmProtocols, wmDeleteWindow;
    Atom netWmName, utf8String;
    Atom netWmWindowType, netWmWindowTypeDialog;
    Atom netWmPid;
    Atom motifWmHints;
    Atom netSupported, netWmMoveResize;

    explicit X11Atoms(::Display* display);
};

}  // namespace plat
