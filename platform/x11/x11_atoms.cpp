// x11_atoms.cpp — one round trip for all of them.
#include "x11/x11_atoms.h"

namespace plat {

// Turns the atom names into server ids with a single XInternAtoms call, then stores each id
// through a pointer to its member. Names and pointers match by position alone, so a new atom needs
// an entry at the same place in both arrays.
X11Atoms::X11Atoms(::Display* display) {
    char* names[] = {const_cast<char*>("WM_PROTOCOLS"),
                     const_cast<char*>("WM_DELETE_WINDOW"),
                     const_cast<char*>("_NET_WM_NAME"),
                     const_cast<char*>("UTF8_STRING"),
                     const_cast<char*>("_NET_WM_WINDOW_TYPE"),
                     const_cast<char*>("_NET_WM_WINDOW_TYPE_DIALOG"),
                     const_cast<char*>("_NET_WM_PID"),
                     const_cast<char*>("_MOTIF_WM_HINTS"),
                     const_cast<char*>("_NET_SUPPORTED"),
                     const_cast<char*>("_NET_WM_MOVERESIZE")};
    Atom* atoms[] = {&wmProtocols,     &wmDeleteWindow,        &netWmName, &utf8String,   &netWmWindowType,
                     &netWmWindowTypeDialog, &netWmPid, &motifWmHints, &netSupported, &netWmMoveResize};
    constexpr int kCount = sizeof names / sizeof names[0];
    // Catches an entry added to one array only; a difference in order still compiles.
    static_assert(kCount == sizeof atoms / sizeof atoms[0]);
    Atom found[kCount] = {};
    // False lets the server create names no client has used yet.
    XInternAtoms(display, names, kCount, False, found);
    for (int i = 0; i < kCount; ++i) *atoms[i] = found[i];
}

}  // namespace plat
