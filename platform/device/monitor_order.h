// monitor_order.h — the order in which back ends list their monitors: left
// to right, and top to bottom where two start at the same column.
#pragma once

#include <algorithm>
#include <vector>

#include "device/device.h"

namespace plat {

inline void SortLeftToRight(std::vector<Monitor>& monitors) {
    std::stable_sort(monitors.begin(), monitors.end(), [](const Monitor& a, const Monitor& b) {
        return a.area.left != b.area.left ? a.area.left < b.area.left : a.area.top < b.area.top;
    });
}

}  // namespace plat
