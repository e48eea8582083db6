// help_viewer_window.h — the viewer window itself, as the code that opens,
// places and releases viewers sees it.
#pragma once

#include <vector>

#include "user/help_viewer.h"
#include "win16/types.h"

namespace plat {

inline constexpr char kHelpViewerClass[] = "HelpViewer";

struct HelpViewerState {
    HelpPage page;
    HFONT font = 0;                // the viewer's own, deleted with it
    int top = 0;                   // the first line shown
    std::vector<HWND> requesters;  // windows that asked for this viewer with WinHelp
    bool held = false;             // opened as a program: only the user closes it
};

// A hidden viewer window of its usual size at the screen's top left corner.
// 0 on failure.
HWND CreateHelpViewer(const std::string& document);
// The state of a viewer window, else nullptr.
HelpViewerState* HelpViewerStateOf(HWND hwnd);
// Shows the page from its first line.
void SetHelpViewerPage(HWND viewer, const HelpPage& page);
// Hides the viewer (what was under it painted again) and destroys it.
void CloseHelpViewer(HWND viewer);

}  // namespace plat
