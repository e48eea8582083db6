// link_checker.h — checks a symmetric stereogram against its depth map by
// recomputing every link from the rule, on its own (nothing of the renderer's
// link code): each pixel x of depth z links left = x - floor(s / 2) and
// right = left + s, s = round((1 - mu z) E / (2 - mu z)), when both lie in the
// row; the link is hidden when for some t = 1, 2, ... while
// zt = z + 2 (2 - mu z) t / (mu E) < 1, z(x - t) >= zt or z(x + t) >= zt.
#pragma once

#include <string>

#include "depth_map.h"
#include "rgb_image.h"

namespace stest {

struct LinkTally {
    long visible = 0;
    long visibleDiffering = 0;  // visible links whose pixels differ: each one a fault
    long hidden = 0;
    long hiddenDiffering = 0;
    std::string firstFault;     // where the first visible link differs
};

// Links of depth against picture rows marginRows .. marginRows + depth.height - 1.
LinkTally CheckLinks(const sirds::DepthMap& depth, const sirds::RgbImage& picture, int eyeSeparation, double mu,
                     int marginRows = 0);

// Whether the rule hides the point at x of a row of width depths.
bool HiddenByRule(const float* row, int width, int x, double mu, int eyeSeparation);

// E = round(eyeMm / 25.4 x dpi).
int EyeSeparationFor(double eyeMm, double dpi);

}  // namespace stest
