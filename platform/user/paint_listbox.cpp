// paint_listbox.cpp — drawing list boxes and their scroll bar.
#include "device/box.h"
#include "user/paint_listbox.h"

#include <algorithm>

#include "user/paint_tools.h"
#include "win16/gdi.h"
#include "win16/user.h"

namespace plat {
namespace {

// PaintListBox draws the rows that fit and adds a scroll bar when there are more items than
// visibleRows. The bar's geometry comes from ScrollBarLayout, which draws nothing and depends only
// on its arguments, so other callers get the same rectangles that PaintScrollBar paints. The
// look's items must point to a list, which is only read.
void PaintArrow(HDC hdc, const RECT& box, bool up) {
    FillSolid(hdc, box, kButtonFace);
    FrameSolid(hdc, box, kBlack);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int row = 0; row < 4; ++row) {
        // An up arrow grows from one pixel at cy - 2 to seven at cy + 1; a down arrow is the same
        // upside down.
        int y = up ? cy - 2 + row : cy + 1 - row;
        FillSolid(hdc, RECT{Clamp16(cx - row), Clamp16(y), Clamp16(cx + row + 1), Clamp16(y + 1)}, kBlack);
    }
}

void PaintScrollBar(HDC hdc, const ListBoxLook& look, int count) {
    ScrollBarParts parts = ScrollBarLayout(look.rect, look.top, count, look.visibleRows);
    FillSolid(hdc, parts.track, kButtonFace);
    // One frame spans arrows and track; the arrows and the thumb are painted over it.
    FrameSolid(hdc, RECT{Clamp16(parts.track.left), Clamp16(parts.upArrow.top), parts.track.right, Clamp16(parts.downArrow.bottom)},
               kBlack);
    PaintArrow(hdc, parts.upArrow, true);
    PaintArrow(hdc, parts.downArrow, false);
    FillSolid(hdc, parts.thumb, kWhite);
    FrameSolid(hdc, parts.thumb, kBlack);
}

}  // namespace

ScrollBarParts ScrollBarLayout(const RECT& client, int top, int count, int visibleRows) {
    ScrollBarParts p;
    int left = client.right - kScrollBarWidth;
    // Below 32 pixels of height the arrows share what there is: a list box 20 high gets two of 10
    // and an empty track.
    int side = std::min<int>(kScrollBarWidth, (client.bottom - client.top) / 2);
    p.upArrow = RECT{Clamp16(left), client.top, client.right, Clamp16(client.top + side)};
    p.downArrow = RECT{Clamp16(left), Clamp16(client.bottom - side), client.right, client.bottom};
    p.track = RECT{Clamp16(left), p.upArrow.bottom, client.right, p.downArrow.top};
    int trackHeight = p.track.bottom - p.track.top;
    // The highest top index, kept at 1 or more because it is a divisor below.
    int range = std::max(1, count - visibleRows);
    // With a track of 68 and 5 of 20 items visible, the thumb is 68 * 5 / 20 = 17 high. At top 15,
    // the full range, it starts 51 down and ends exactly at the track's end. It is at least 8 high
    // unless the track is shorter.
    int thumbHeight = std::min(trackHeight, std::max(8, trackHeight * visibleRows / std::max(count, 1)));
    int thumbTop = p.track.top + (trackHeight - thumbHeight) * std::clamp(top, 0, range) / range;
    p.thumb = RECT{Clamp16(left), Clamp16(thumbTop), client.right, Clamp16(thumbTop + thumbHeight)};
    return p;
}

void PaintListBox(HDC hdc, const ListBoxLook& look) {
    const RECT& r = look.rect;
    FillSolid(hdc, r, kWindowBackground);
    FrameSolid(hdc, r, kBlack);
    int count = static_cast<int>(look.items->size());
    bool scrolls = count > look.visibleRows;
    // Rows stop before the scroll bar, or before the one-pixel border when there is none.
    int right = scrolls ? r.right - kScrollBarWidth : r.right - 1;
    for (int row = 0; row < look.visibleRows && look.top + row < count; ++row) {
        int index = look.top + row;
        RECT line{Clamp16(r.left + 1), Clamp16(r.top + 1 + row * look.itemHeight), Clamp16(right),
                  Clamp16(r.top + 1 + (row + 1) * look.itemHeight)};
        bool selected = index == look.selected;
        if (selected) FillSolid(hdc, line, kActiveCaption);
        RECT text{Clamp16(line.left + 2), line.top, line.right, line.bottom};
        // Disabled wins over selected, so a selected row then shows grey text on the dark fill.
        COLORREF colour = !look.enabled ? kGreyText : selected ? kWhite : kWindowText;
        DrawLabel(hdc, look.font, (*look.items)[index].c_str(), &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, colour);
        if (selected && look.focused) DrawFocusRect(hdc, &line);
    }
    if (scrolls) PaintScrollBar(hdc, look, count);
}

}  // namespace plat
