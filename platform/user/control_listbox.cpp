// control_listbox.cpp — the list box class, single selection: a click selects,
// a double-click or Enter reports LBN_DBLCLK, Up/Down/Home/End move the
// selection, and the box scrolls to keep it in view (its scroll bar's arrows
// and track scroll by the mouse). With LBS_NOTIFY the parent hears of
// selection changes and double-clicks; with LBS_SORT items are kept in order.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "user/control_common.h"
#include "user/control_procs.h"
#include "user/dialog_internal.h"
#include "user/paint_listbox.h"
#include "user/paint_tools.h"
#include "win16/gdi.h"

namespace plat {
namespace {

// Keeps the items, the selected index and the first visible row, and turns clicks, keys and LB_
// messages into changes of them. ListBoxProc tries HandleCommonMessage, then input and painting,
// and leaves the rest to ListMessage. Selection changes go through Select, which scrolls the item
// into view and reports whether anything changed; emptying the list resets the fields directly.
// Just the mouse and keyboard paths pass changes on to Notify, so a program that sets the
// selection itself gets no LBN_SELCHANGE.
struct ListBoxState : ControlBase {
    std::vector<std::string> items;
    int selected = -1;
    int top = 0;
};

int Count(const ListBoxState& s) { return static_cast<int>(s.items.size()); }

int ItemHeight(const ListBoxState& s) {
    return MeasureInFont(s.font, 16, [](HDC hdc) {
        // The fallback of 16 also covers a height of zero, because VisibleRows and OnClick divide
        // by the result.
        TEXTMETRIC tm{};
        return GetTextMetrics(hdc, &tm) && tm.tmHeight > 0 ? static_cast<int>(tm.tmHeight) : 16;
    });
}

int VisibleRows(HWND hwnd, const ListBoxState& s) {
    RECT r;
    GetClientRect(hwnd, &r);
    // One pixel at the top and one at the bottom are not row space: a client height of 100 with
    // 16-pixel items gives 98 / 16 = 6 whole rows. A box too low for one row still counts one, so
    // paging always moves.
    return std::max(1, (r.bottom - r.top - 2) / ItemHeight(s));
}

// The parent may destroy the box on hearing of it, before a second notification.
void Notify(HWND hwnd, UINT code) {
    const Window* w = GetWindowPtr(hwnd);
    HWND parent = w ? w->parent : 0;
    if (parent && (w->style & LBS_NOTIFY))
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, code));
}

void ScrollTo(HWND hwnd, ListBoxState& s, int top) {
    // The last page stays full: 10 items in 4 rows allow a top of 6 at most. A list shorter than
    // the box stays at 0.
    int highest = std::max(0, Count(s) - VisibleRows(hwnd, s));
    top = std::clamp(top, 0, highest);
    if (top == s.top) return;
    s.top = top;
    RepaintControl(hwnd);
}

void ShowSelection(HWND hwnd, ListBoxState& s) {
    if (s.selected < 0) return;
    int rows = VisibleRows(hwnd, s);
    if (s.selected < s.top) ScrollTo(hwnd, s, s.selected);
    // Puts the item on the last row: with 5 rows and item 7 selected, top becomes 3 and rows 3 to
    // 7 show.
    if (s.selected >= s.top + rows) ScrollTo(hwnd, s, s.selected - rows + 1);
}

// Selects index (-1 for none); true when the selection changed.
bool Select(HWND hwnd, ListBoxState& s, int index) {
    if (index < -1 || index >= Count(s) || index == s.selected) return false;
    s.selected = index;
    ShowSelection(hwnd, s);
    RepaintControl(hwnd);
    return true;
}

LRESULT AddString(HWND hwnd, ListBoxState& s, LPCSTR text) {
    std::string item = text ? text : "";
    auto at = s.items.end();
    if (ControlStyle(hwnd) & LBS_SORT) {
        // Case is ignored, and an item equal to existing ones goes in after them.
        at = std::upper_bound(s.items.begin(), s.items.end(), item, [](const std::string& a, const std::string& b) {
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        });
    }
    // Worked out before the insertion, which invalidates the iterator.
    int index = static_cast<int>(at - s.items.begin());
    s.items.insert(at, std::move(item));
    // Keeps the same item selected when the new one lands at or before it: with 1 selected, an
    // insertion at 1 makes the selection 2.
    if (s.selected >= index) ++s.selected;
    RepaintControl(hwnd);
    return index;
}

LRESULT GetText(const ListBoxState& s, WPARAM index, LPARAM buffer) {
    if (index >= s.items.size() || !buffer) return LB_ERR;
    const std::string& item = s.items[index];
    // The caller's buffer must have room for the text and its terminating zero; the length
    // returned leaves the zero out.
    std::memcpy(reinterpret_cast<char*>(buffer), item.c_str(), item.size() + 1);
    return static_cast<LRESULT>(item.size());
}

// Clicks on the scroll bar scroll; true when the click was there.
bool ClickScrollBar(HWND hwnd, ListBoxState& s, POINT pt) {
    int rows = VisibleRows(hwnd, s);
    // With every item in view there is no bar, and the click falls through to the items.
    if (Count(s) <= rows) return false;
    RECT client;
    GetClientRect(hwnd, &client);
    ScrollBarParts parts = ScrollBarLayout(client, s.top, Count(s), rows);
    if (pt.x < parts.track.left) return false;
    if (PtInRect(&parts.upArrow, pt)) {
        ScrollTo(hwnd, s, s.top - 1);
    } else if (PtInRect(&parts.downArrow, pt)) {
        ScrollTo(hwnd, s, s.top + 1);
    } else if (pt.y < parts.thumb.top) {
        ScrollTo(hwnd, s, s.top - rows);
    } else if (pt.y >= parts.thumb.bottom) {
        ScrollTo(hwnd, s, s.top + rows);
    }
    // A click on the thumb itself gets here without scrolling, but still counts as the bar's, so
    // no item behind it is selected.
    return true;
}

void OnClick(HWND hwnd, ListBoxState& s, LPARAM lParam, bool isDouble) {
    SetFocus(hwnd);
    POINT pt{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    if (ClickScrollBar(hwnd, s, pt)) return;
    // With a top of 3 and 16-pixel items, a click at y = 40 gives 3 + 39 / 16 = item 5.
    int index = s.top + (pt.y - 1) / ItemHeight(s);
    if (pt.y < 1 || index >= Count(s)) return;
    if (Select(hwnd, s, index)) Notify(hwnd, LBN_SELCHANGE);
    if (isDouble) Notify(hwnd, LBN_DBLCLK);
}

LRESULT OnKeyDown(HWND hwnd, ListBoxState& s, WPARAM vk, LPARAM lParam) {
    int target = s.selected;
    switch (vk) {
        case VK_UP:
            // With nothing selected (-1), both Up and Down arrive at item 0.
            target = std::max(0, s.selected - 1);
            break;
        case VK_DOWN:
            target = std::min(Count(s) - 1, s.selected + 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = Count(s) - 1;
            break;
        case VK_RETURN:
            if (s.selected >= 0) Notify(hwnd, LBN_DBLCLK);
            return 0;
        default:
            return DefWindowProc(hwnd, WM_KEYDOWN, vk, lParam);
    }
    // In an empty list Home would ask for item 0, and Down and End for -1, hence the count check.
    // At either end Select finds no change, so the parent hears nothing.
    if (Count(s) > 0 && Select(hwnd, s, target)) Notify(hwnd, LBN_SELCHANGE);
    return 0;
}

// Enter belongs to the list box, so that it can stand for a double-click.
LRESULT DialogCode(LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    LRESULT code = DLGC_WANTARROWS;
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTALLKEYS;
    return code;
}

void Paint(HWND hwnd, const ListBoxState& s) {
    PaintControl(hwnd, [&](HDC hdc, const RECT& client) {
        PaintListBox(hdc, ListBoxLook{client, &s.items, s.top, s.selected, ItemHeight(s), VisibleRows(hwnd, s), s.font,
                                      s.focused, IsWindowEnabled(hwnd) != 0});
    });
}

LRESULT ListMessage(HWND hwnd, ListBoxState& s, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case LB_ADDSTRING:
            return AddString(hwnd, s, reinterpret_cast<LPCSTR>(lParam));
        case LB_RESETCONTENT:
            s.items.clear();
            s.selected = -1;
            s.top = 0;
            RepaintControl(hwnd);
            return 0;
        case LB_SETCURSEL: {
            // The cast turns 0xFFFF into -1, which clears the selection. That case returns LB_ERR
            // even though it was carried out.
            int index = static_cast<int16_t>(wParam);
            if (index >= Count(s)) return LB_ERR;
            Select(hwnd, s, index < 0 ? -1 : index);
            return index < 0 ? LB_ERR : index;
        }
        case LB_GETCURSEL:
            // This is -1, the value of LB_ERR, when nothing is selected.
            return s.selected;
        case LB_GETTEXT:
            return GetText(s, wParam, lParam);
        case LB_GETTEXTLEN:
            return wParam < s.items.size() ? static_cast<LRESULT>(s.items[wParam].size()) : LB_ERR;
        case LB_GETCOUNT:
            return Count(s);
        default:
            return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ListBoxState* s = ControlState<ListBoxState>(hwnd, kListBoxClass);
    if (!s) return DefWindowProc(hwnd, uMsg, wParam, lParam);
    LRESULT result;
    if (HandleCommonMessage(hwnd, *s, uMsg, wParam, lParam, &result)) return result;
    switch (uMsg) {
        case WM_GETDLGCODE:
            return DialogCode(lParam);
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A double-click arrives in place of the second button-down, so it has to select as
            // well as report.
            OnClick(hwnd, *s, lParam, uMsg == WM_LBUTTONDBLCLK);
            return 0;
        case WM_KEYDOWN:
            return OnKeyDown(hwnd, *s, wParam, lParam);
        default:
            return ListMessage(hwnd, *s, uMsg, wParam, lParam);
    }
}

}  // namespace plat
