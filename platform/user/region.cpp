// region.cpp — rectangle-list arithmetic for USER's regions.
#include "user/region.h"

namespace plat {
namespace {

// Many small invalidations would split an update region into ever more
// pieces; past this count one bounding rectangle serves just as well.
constexpr size_t kMaxRegionRects = 16;

}  // namespace

// The input rectangles do not overlap, so neither do their clipped pieces. Empty pieces are
// dropped, which lets callers take an empty vector to mean that nothing is left.
Region ClipRegion(const Region& region, const Box& box) {
    Region result;
    for (const RECT& r : region) {
        Box part = Intersect(ToBox(r), box);
        if (!part.Empty()) result.push_back(ToRect(part));
    }
    return result;
}

Region SubtractFromRegion(const Region& region, const Box& box) {
    std::vector<Box> parts;
    for (const RECT& r : region) SubtractBox(ToBox(r), box, parts);
    Region result;
    result.reserve(parts.size());
    for (const Box& b : parts) result.push_back(ToRect(b));
    return result;
}

void AddToRegion(Region& region, const Box& box) {
    if (box.Empty()) return;
    Region fresh{ToRect(box)};
    // fresh starts as the whole box and loses every rectangle already present, so only the
    // uncovered part is appended. With 0,0,10,10 in the region, adding 5,0,15,10 appends just
    // 10,0,15,10.
    for (const RECT& r : region) fresh = SubtractFromRegion(fresh, ToBox(r));
    region.insert(region.end(), fresh.begin(), fresh.end());
    // The bounding rectangle can cover ground that was never added, so a region built here may be
    // larger than its parts but never smaller.
    if (region.size() > kMaxRegionRects) region = Region{ToRect(RegionBounds(region))};
}

Region OffsetRegion(const Region& region, int dx, int dy) {
    Region result;
    result.reserve(region.size());
    for (const RECT& r : region) result.push_back(ToRect(Offset(ToBox(r), dx, dy)));
    return result;
}

Box RegionBounds(const Region& region) {
    if (region.empty()) return Box{};
    // Seeding from the first rectangle, not from a zero box, stops the origin from being drawn
    // into the bounds.
    Box bounds = ToBox(region.front());
    for (const RECT& r : region) {
        Box b = ToBox(r);
        bounds = {std::min(bounds.left, b.left), std::min(bounds.top, b.top), std::max(bounds.right, b.right),
                  std::max(bounds.bottom, b.bottom)};
    }
    return bounds;
}

}  // namespace plat
