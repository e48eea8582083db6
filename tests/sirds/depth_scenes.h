// depth_scenes.h — depth maps the symmetric stereogram tests render: sheer
// steps, a curved surface and a fine 16-bit slope.
#pragma once

#include "depth_map.h"

namespace stest {

// Bands of four depths across each row, shifting from row to row, with
// sheer steps up and down between them.
sirds::DepthMap Terraces(int width, int height);

// A half sphere on the far plane, steep at its rim.
sirds::DepthMap Dome(int width, int height);

// z rising from 0 to 1 across the row through every 16-bit value it passes.
sirds::DepthMap Ramp16(int width, int height);

// Frame index of a sequence: terraces in the upper half, the same in every
// frame; in the lower half a dome that moves right from frame to frame.
sirds::DepthMap MovingDomeFrame(int width, int height, int index);

// One depth everywhere.
sirds::DepthMap Flat(int width, int height, float z);

}  // namespace stest
