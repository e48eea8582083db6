// help_viewer.h — the platform's read-only help viewer: a top-level window
// captioned "<document> - Help" that shows a page of text wrapped to its
// width, scrolls with Up, Down, PageUp, PageDown, Home, End and clicks in the
// upper or lower half, and closes on Escape, its Close button or the window
// manager. It opens beside the active window without taking the activation
// from it, so a dialog that asks for help stays usable.
//
// Event-log lines: "help <document> <topic>" when a page is shown (topic 0
// for a whole document), "help closed" when a viewer closes.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

struct HelpPage {
    std::string document;  // "CONTROL.HLP", "velkora.wri"
    DWORD topic = 0;       // 0: the whole document
    std::string title;     // empty for a whole document
    std::string text;
};

// Shows the page in the viewer of its document, opening one when none is
// open. requester: the window that asked, which later releases the viewer
// with ReleaseHelpFor; 0 for a viewer that only the user closes. False when
// the window cannot be made.
bool ShowHelpPage(const HelpPage& page, HWND requester);

// The requester is done with help: viewers that it asked for, and that no
// other live window still holds open, close.
void ReleaseHelpFor(HWND requester);

}  // namespace plat
