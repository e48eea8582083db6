// paint_listbox.h — how a list box looks: a black border, the items from the
// top index down, the selected one in white on dark blue, a focus frame on
// it while the box has the focus, and a scroll bar when not all items fit.
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace plat {

inline constexpr int kScrollBarWidth = 16;

struct ListBoxLook {
    RECT rect{};
    const std::vector<std::string>* items = nullptr;
    int top = 0;
    int selected = -1;
    int itemHeight = 16;
    int visibleRows = 1;
    HFONT font = 0;
    bool focused = false;
    bool enabled = true;
};

void PaintListBox(HDC hdc, const ListBoxLook& look);

// The parts of the scroll bar (client coordinates of the list box).
struct ScrollBarParts {
    RECT upArrow{}, downArrow{}, thumb{}, track{};
};
ScrollBarParts ScrollBarLayout(const RECT& client, int top, int count, int visibleRows);

}  // namespace plat
