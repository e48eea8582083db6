// png_grey_rows.h — undoing the filters of 8-bit grey PNG rows eight rows
// at a time. Internal to the image layer.
//
// A grey byte waits for the byte to its left, so one row is undone a byte
// at a time; but it waits for nothing of the row below. Eight rows go in
// eight vector lanes, each lane a byte behind the one above it: at every
// step each lane has its left byte in itself and the bytes above in the lane
// above, from this step and the one before.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

// rows: height rows of 1 + width bytes each, a filter byte (already checked
// to be 0 to 4) and the filtered greys, which are undone in place; the row
// above the first is zeros.
void UnfilterGreyRows(uint8_t* rows, size_t width, size_t height);

}  // namespace plat
