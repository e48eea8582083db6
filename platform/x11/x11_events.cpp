// x11_events.cpp — one X event at a time.
#include "x11/x11_events.h"

#include <X11/Xutil.h>

#include "device/keysym_keys.h"
#include "kernel/run_end.h"

namespace plat {
namespace {

constexpr unsigned kNoButton = 0xFF;

InputEvent At(InputEvent::Type type, const MirroredWindow& m, int x, int y) {
    InputEvent e;
    e.type = type;
    e.x = static_cast<int16_t>(m.rect.left + x);
    e.y = static_cast<int16_t>(m.rect.top + y);
    return e;
}

void Modifiers(unsigned state, InputEvent& e) {
    e.shift = (state & ShiftMask) != 0;
    e.ctrl = (state & ControlMask) != 0;
    e.alt = (state & Mod1Mask) != 0;
}

// X buttons 1, 2, 3 are left, middle, right; 4 and up are wheels and extras.
unsigned ButtonOf(unsigned xButton) {
    switch (xButton) {
        case Button1: return 0;
        case Button2: return 2;
        case Button3: return 1;
        default: return kNoButton;
    }
}

void Motion(const XMotionEvent& x, const MirroredWindow& m, std::vector<InputEvent>& events) {
    InputEvent e = At(InputEvent::Type::MouseMove, m, x.x, x.y);
    Modifiers(x.state, e);
    // Only where the mouse is now matters; a burst of motion is one move.
    if (!events.empty() && events.back().type == InputEvent::Type::MouseMove) {
        events.back() = e;
    } else {
        events.push_back(e);
    }
}

void Button(const XButtonEvent& x, const MirroredWindow& m, std::vector<InputEvent>& events) {
    unsigned button = ButtonOf(x.button);
    if (button == kNoButton) return;
    InputEvent e = At(x.type == ButtonPress ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp, m, x.x, x.y);
    e.button = static_cast<uint8_t>(button);
    Modifiers(x.state, e);
    events.push_back(e);
}

void Key(XKeyEvent& x, std::vector<InputEvent>& events) {
    char text[8] = {};
    KeySym keysym = NoSymbol;
    int length = XLookupString(&x, text, sizeof text, &keysym, nullptr);
    InputEvent e;
    e.type = x.type == KeyPress ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.vk = VirtualKeyOfKeysym(static_cast<uint32_t>(keysym));
    // XLookupString gives ISO 8859-1, our ANSI character set.
    if (e.type == InputEvent::Type::KeyDown && length == 1) e.ch = static_cast<uint8_t>(text[0]);
    Modifiers(x.state, e);
    events.push_back(e);
}

// Input that another client made with XSendEvent is no user's doing.
bool IsInput(int type) {
    return type == KeyPress || type == KeyRelease || type == ButtonPress || type == ButtonRelease ||
           type == MotionNotify;
}

// Our window lost the focus. While the saver holds the screen nobody can
// switch away but another client, so that is no reason to close: the focus
// is taken back. A grab ending tells that the grab must be taken again.
void LostFocus(const XFocusChangeEvent& x, WindowMirror& mirror) {
    if (x.mode == NotifyUngrab) {
        mirror.NoteGrabLost();
    } else if (x.mode != NotifyGrab && x.detail != NotifyInferior && x.detail != NotifyPointer) {
        mirror.NoteChange();
    }
}

// The window manager gave a managed window the focus: the user picked it.
void GainedFocus(const XFocusChangeEvent& x, const MirroredWindow& m, std::vector<InputEvent>& events) {
    if (m.overrideRedirect || m.foreign || x.mode != NotifyNormal || x.detail == NotifyPointer ||
        x.detail == NotifyInferior)
        return;
    events.push_back(InputEvent{.type = InputEvent::Type::Activate, .window = m.hwnd});
}

// A window of ours, or one beside them on the root, was mapped, unmapped,
// moved, restacked, reparented or destroyed: what may uncover the screen.
// True when the event was one of those.
bool Structure(XEvent& e, WindowMirror& mirror) {
    switch (e.type) {
        case MapNotify:
            mirror.SetViewable(e.xmap.window, true);
            break;
        case UnmapNotify:
            mirror.SetViewable(e.xunmap.window, false);
            break;
        case DestroyNotify:
            if (const MirroredWindow* m = mirror.Find(e.xdestroywindow.window); m && m->foreign)
                EndRunEarly(0, "velkora: the window XScreenSaver gave is gone; ending");
            mirror.NoteGone(e.xdestroywindow.window);
            break;
        case VisibilityNotify:
            if (e.xvisibility.state == VisibilityUnobscured) return true;
            break;
        case ConfigureNotify:
        case CirculateNotify:
        case ReparentNotify:
        case GravityNotify:
            break;
        case CreateNotify:
            return true;  // nothing shows before it is mapped
        default:
            return false;
    }
    mirror.NoteChange();
    return true;
}

}  // namespace

void TranslateEvent(XEvent& e, WindowMirror& mirror, CaptionDrag& drag, std::vector<InputEvent>& events,
                    std::vector<ExposedArea>& exposed) {
    if (e.type == MappingNotify) {
        XRefreshKeyboardMapping(&e.xmapping);
        return;
    }
    if (IsInput(e.type) && e.xany.send_event) return;
    if (Structure(e, mirror)) return;
    MirroredWindow* m = mirror.Find(e.xany.window);
    if (!m) return;
    switch (e.type) {
        case MotionNotify:
            if (drag.Following()) {
                drag.Follow(e.xmotion);
            } else {
                Motion(e.xmotion, *m, events);
            }
            break;
        case ButtonPress:
            if (OnCaption(*m, e.xbutton)) {
                drag.Start(*m, e.xbutton);
            } else {
                Button(e.xbutton, *m, events);
            }
            break;
        case ButtonRelease:
            if (drag.Following()) {
                drag.End();
            } else {
                Button(e.xbutton, *m, events);
            }
            break;
        case KeyPress:
        case KeyRelease:
            Key(e.xkey, events);
            break;
        case FocusOut:
            LostFocus(e.xfocus, mirror);
            break;
        case FocusIn:
            GainedFocus(e.xfocus, *m, events);
            break;
        case Expose: {
            const XExposeEvent& x = e.xexpose;
            Box part{x.x, x.y, x.x + x.width, x.y + x.height};
            exposed.push_back(ExposedArea{m->xid, Offset(part, m->rect.left, m->rect.top)});
            break;
        }
        case ClientMessage:
            if (mirror.IsDeleteRequest(e.xclient))
                events.push_back(InputEvent{.type = InputEvent::Type::CloseRequest, .window = m->hwnd});
            break;
        default:
            break;
    }
}

}  // namespace plat
