// z_order.cpp — bringing top-level windows to the front.
#include <algorithm>

#include "user/update_region.h"
#include "user/window_manager.h"
#include "user/window_tree.h"

namespace plat {
namespace {

// Raises a window and the pop-ups it owns as one group. BringToFront gathers the group, notes
// which members others cover, and only then rearranges ZOrder(): CoveredByOthers reads the old
// order, and afterwards nothing would count as covered.
bool Contains(const std::vector<HWND>& list, HWND hwnd) { return std::find(list.begin(), list.end(), hwnd) != list.end(); }

// Whether a visible window outside the group lies in front of hwnd and over it.
bool CoveredByOthers(HWND hwnd, const std::vector<HWND>& group) {
    if (!GetWindowPtr(hwnd)->visible) return false;
    Box frame = WindowBoxOnScreen(hwnd);
    for (HWND front : ZOrder()) {
        if (front == hwnd) return false;
        if (!Contains(group, front) && GetWindowPtr(front)->visible &&
            Overlaps(frame, WindowBoxOnScreen(front)))
            return true;
    }
    return false;
}

}  // namespace

void BringToFront(HWND hwnd) {
    std::vector<HWND>& order = ZOrder();
    std::vector<HWND> group;
    for (HWND top : order) {
        if (IsOwnedBy(top, hwnd)) group.push_back(top);
    }
    // Last, so that the window lies behind its pop-ups, which keep their order among themselves:
    // X, P, W with W owning P becomes P, W, X.
    group.push_back(hwnd);
    std::vector<HWND> exposed;
    for (HWND member : group) {
        if (CoveredByOthers(member, group)) exposed.push_back(member);
    }
    std::erase_if(order, [&](HWND top) { return Contains(group, top); });
    order.insert(order.begin(), group.begin(), group.end());
    for (HWND member : exposed) {
        InvalidateWholeClient(member, true);
        PaintNonClient(member, false);
    }
}

}  // namespace plat
