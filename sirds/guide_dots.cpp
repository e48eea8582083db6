// guide_dots.cpp — the margin and its dots, sized by the eye separation so
// that they look alike at any resolution.
#include "guide_dots.h"

#include <algorithm>

#include "separation.h"

namespace sirds {

namespace {

int DotRadius(const Params& params) { return std::max(2, EyeSeparation(params) / 40); }

}  // namespace

int GuideMarginHeight(const Params& params) { return params.guideDots ? 6 * DotRadius(params) : 0; }

void DrawGuideDots(const Params& params, RgbImage& image) {
    const int margin = GuideMarginHeight(params);
    const int radius = DotRadius(params);
    const int far = FarSeparation(params.depthOfField, EyeSeparation(params));
    const int left = image.width / 2 - far / 2;
    const int centres[2] = {left, left + far};
    const int cy = margin / 2;
    for (int y = 0; y < margin; ++y) {
        Rgb* row = image.Row(y);
        for (int x = 0; x < image.width; ++x) {
            bool dot = false;
            for (int cx : centres) dot |= (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
            row[x] = dot ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        }
    }
}

}  // namespace sirds
