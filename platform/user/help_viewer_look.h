// help_viewer_look.h — how the help viewer looks: the page in the viewer's
// font from the line at the top, and a grey strip at the bottom with the
// lines shown and the Close button.
#pragma once

#include "user/help_viewer_window.h"

namespace plat {

struct ViewerLayout {
    RECT text{};    // where the page shows
    RECT strip{};   // the grey band at the bottom
    RECT button{};  // the Close button, in the strip
};

ViewerLayout LayOutViewer(const RECT& client, HFONT font);
int LineHeight(HFONT font);
// The number of lines the page takes at the width of the text area.
int LineCount(const HelpViewerState& s, const ViewerLayout& l);
int VisibleLines(const ViewerLayout& l, HFONT font);
// The client size that shows a page of the usual width and height.
SIZE ViewerClientSize(HFONT font);

void PaintViewer(HDC hdc, const HelpViewerState& s, const RECT& client);

}  // namespace plat
