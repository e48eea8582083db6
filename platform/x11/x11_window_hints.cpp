// x11_window_hints.cpp — the properties of our windows.
#include "x11/x11_window_hints.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "device/latin1_utf8.h"

namespace plat {
namespace {

// The Motif hints' layout: flags, functions, decorations, input mode, status.
constexpr long kMotifFunctionsFlag = 1L << 0, kMotifDecorationsFlag = 1L << 1;
constexpr long kMotifMove = 1L << 2, kMotifClose = 1L << 5;
constexpr int kMotifHintsLength = 5;

void SetCardinal(::Display* display, Window window, Atom property, Atom type, long value) {
    XChangeProperty(display, window, property, type, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value), 1);
}

// _NET_WM_PID counts only with the machine it is a process of.
void SetProcess(::Display* display, Window window, const X11Atoms& atoms) {
    SetCardinal(display, window, atoms.netWmPid, XA_CARDINAL, static_cast<long>(getpid()));
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0) return;
    XTextProperty machine{reinterpret_cast<unsigned char*>(host), XA_STRING, 8, std::strlen(host)};
    XSetWMClientMachine(display, window, &machine);
}

// Where the program put it, at the size it has: fixed, so a window manager
// offers neither maximising nor resizing.
void SetFixedPlace(::Display* display, Window window, const Box& rect) {
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    hints->flags = USPosition | PPosition | PMinSize | PMaxSize;
    hints->x = rect.left;
    hints->y = rect.top;
    hints->min_width = hints->max_width = std::max(rect.Width(), 1);
    hints->min_height = hints->max_height = std::max(rect.Height(), 1);
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
}

// A dialog of ours moves and closes; it neither resizes nor goes to an icon
// (a modal dialog gone from the screen would leave its program stuck).
void AskForNoDecorations(::Display* display, Window window, const X11Atoms& atoms) {
    long hints[kMotifHintsLength] = {kMotifFunctionsFlag | kMotifDecorationsFlag, kMotifMove | kMotifClose, 0, 0, 0};
    XChangeProperty(display, window, atoms.motifWmHints, atoms.motifWmHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), kMotifHintsLength);
}

}  // namespace

void SetWindowTitle(::Display* display, Window window, const X11Atoms& atoms, const std::string& caption) {
    XStoreName(display, window, caption.c_str());
    const std::string utf8 = Latin1ToUtf8(caption);
    XChangeProperty(display, window, atoms.netWmName, atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
}

void DescribeWindow(::Display* display, Window window, const X11Atoms& atoms, const WindowDescription& description) {
    XClassHint classHint{const_cast<char*>("velkora"), const_cast<char*>("Velkora")};
    XSetClassHint(display, window, &classHint);
    SetProcess(display, window, atoms);
    SetWindowTitle(display, window, atoms, description.caption);
    if (description.transientFor) XSetTransientForHint(display, window, description.transientFor);
    if (!description.managed) return;
    SetFixedPlace(display, window, description.rect);
    Atom deleteWindow = atoms.wmDeleteWindow;
    XSetWMProtocols(display, window, &deleteWindow, 1);
    AskForNoDecorations(display, window, atoms);
    Atom dialog = atoms.netWmWindowTypeDialog;
    XChangeProperty(display, window, atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
}

}  // namespace plat
