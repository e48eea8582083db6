// screen_changes.cpp — changed screen rectangles, merged as they come, until
// the display presents them. Row-by-row drawing touches one rectangle after
// another, each next to the last, so they collapse into a few.
#include <vector>

#include "device/screen_changes.h"

#include "device/box.h"
#include "device/device.h"
#include "device/screen.h"

namespace plat {
namespace {

// Beyond this many separate rectangles the bounding box is presented instead.
constexpr size_t kMaxPending = 32;

std::vector<Box>& Pending() {
    static std::vector<Box> pending = [] {
        std::vector<Box> v;
        v.reserve(kMaxPending + 1);
        return v;
    }();
    return pending;
}

// Overlapping or sharing an edge or a corner.
bool Touch(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Folds r into the first rectangle it touches, then folds the grown one again.
void Merge(std::vector<Box>& pending, Box r) {
    for (size_t i = 0; i < pending.size();) {
        if (Touch(pending[i], r)) {
            r = Union(pending[i], r);
            pending[i] = pending.back();
            pending.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    pending.push_back(r);
}

void CollapseToBounds(std::vector<Box>& pending) {
    Box all = pending.front();
    for (const Box& b : pending) all = Union(all, b);
    pending.assign(1, all);
}

}  // namespace

void ScreenChanged(const RECT& r) {
    Box b = Intersect(ToBox(r), BoundsOf(Screen()));
    if (b.Empty()) return;
    std::vector<Box>& pending = Pending();
    if (pending.size() == 1 && Touch(pending.front(), b)) {
        pending.front() = Union(pending.front(), b);  // the usual case: the next row of a sweep
        return;
    }
    Merge(pending, b);
    if (pending.size() > kMaxPending) CollapseToBounds(pending);
}

void FlushScreenChanges() {
    std::vector<Box>& pending = Pending();
    if (HasDevice()) {
        for (const Box& b : pending) TheDevice().Present(ToRect(b));
    }
    pending.clear();
}

void ForgetScreenChanges() { Pending().clear(); }

}  // namespace plat
