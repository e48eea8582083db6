// region.h — areas made of rectangles that do not overlap: update regions,
// visible regions and the clip of window DCs. Painting through overlapping
// rectangles would touch a pixel twice, which inverting drawing cannot bear.
#pragma once

#include <vector>

#include "device/box.h"
#include "win16/types.h"

namespace plat {

using Region = std::vector<RECT>;

// The part of region inside box.
Region ClipRegion(const Region& region, const Box& box);
// The part of region outside box.
Region SubtractFromRegion(const Region& region, const Box& box);
// Adds box to region, keeping its rectangles apart.
void AddToRegion(Region& region, const Box& box);
Region OffsetRegion(const Region& region, int dx, int dy);
// The smallest box holding the whole region (empty for an empty region).
Box RegionBounds(const Region& region);

}  // namespace plat
