// x11_events.h — X events as the platform's input events. Coordinates become
// virtual screen ones through the window they came in: each X window knows
// the virtual rectangle it shows, wherever a window manager has put it.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "device/box.h"
#include "device/device.h"
#include "x11/x11_caption_drag.h"
#include "x11/x11_windows.h"

namespace plat {

// A part of a window that the server wants drawn again, in virtual screen
// coordinates.
struct ExposedArea {
    Window xid = 0;
    Box part;
};

// Translates one event: input is appended to events, exposures to exposed;
// what changes our windows or the stack they are in goes to the mirror,
// which puts it back; a press on a caption bar starts a move. Input another
// client sent (send_event) is dropped. The run ends when the window
// XScreenSaver gave us is destroyed.
void TranslateEvent(XEvent& e, WindowMirror& mirror, CaptionDrag& drag, std::vector<InputEvent>& events,
                    std::vector<ExposedArea>& exposed);

}  // namespace plat
