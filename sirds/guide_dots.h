// guide_dots.h — two dots in a margin above the picture, the far plane's
// separation apart: the viewer's eyes fuse them into three, and are then set
// for the picture.
#pragma once

#include "params.h"

namespace sirds {

// The margin's height in rows for params (0 without guide dots).
int GuideMarginHeight(const Params& params);

// Fills the top GuideMarginHeight(params) rows of image: white, with the two black dots.
void DrawGuideDots(const Params& params, RgbImage& image);

}  // namespace sirds
