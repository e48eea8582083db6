// link_checker.cpp — the rule, written out as plainly as it reads.
#include "link_checker.h"

#include <cmath>

namespace stest {

// Works out from the depths alone which two pixels each point links, and counts whether their
// colours agree. CheckLinks skips links that leave the row and asks HiddenByRule which tally a
// link belongs to. HiddenByRule needs mu and eyes above 0: zt then grows with t until it reaches
// 1, unless the walk leaves the row first.
bool HiddenByRule(const float* row, int width, int x, double mu, int eyes) {
    const double z = row[x];
    for (int t = 1;; ++t) {
        double zt = z + 2 * (2 - mu * z) * t / (mu * eyes);
        if (zt >= 1) return false;
        if (x - t < 0 || x + t >= width) return false;
        if (row[x - t] >= zt || row[x + t] >= zt) return true;
    }
}

int EyeSeparationFor(double eyeMm, double dpi) { return static_cast<int>(std::round(eyeMm / 25.4 * dpi)); }

LinkTally CheckLinks(const sirds::DepthMap& depth, const sirds::RgbImage& picture, int eyes, double mu,
                     int marginRows) {
    LinkTally tally;
    for (int y = 0; y < depth.height; ++y) {
        const float* row = depth.Row(y);
        const sirds::Rgb* colours = picture.Row(y + marginRows);
        for (int x = 0; x < depth.width; ++x) {
            const double z = row[x];
            // With mu = 1/3 and E = 240, z = 0 gives s = 120 and z = 1 gives 96.
            const int s = static_cast<int>(std::round((1 - mu * z) * eyes / (2 - mu * z)));
            // An odd s puts the extra pixel on the right: s = 71 links x - 35 with x + 36.
            const int left = x - static_cast<int>(std::floor(s / 2.0));
            const int right = left + s;
            if (left < 0 || right >= depth.width) continue;
            const bool differ = !(colours[left] == colours[right]);
            if (HiddenByRule(row, depth.width, x, mu, eyes)) {
                ++tally.hidden;
                tally.hiddenDiffering += differ;
                continue;
            }
            ++tally.visible;
            // The increment sits after the && and yields the old count, so it runs for each
            // differing link but the text is built only for the first.
            if (differ && tally.visibleDiffering++ == 0)
                tally.firstFault = "row " + std::to_string(y) + ": pixels " + std::to_string(left) + " and " +
                                   std::to_string(right) + " (link of x " + std::to_string(x) + ") differ";
        }
    }
    return tally;
}

}  // namespace stest
