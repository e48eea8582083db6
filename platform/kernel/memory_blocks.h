// memory_blocks.h — what the memory manager knows about an address.
//
// GDI uses this to bound its reads: a DIB handed to a drawing call usually
// lives in a block from GlobalAlloc or LocalAlloc, and the block's end is the
// end of the data, whatever the headers inside it claim.
#pragma once

#include <cstddef>
#include <optional>

namespace plat {

// Bytes from p to the end of the live local or global block containing p, or
// nullopt when p lies in no such block (static or stack memory).
std::optional<size_t> BytesAvailableAt(const void* p);

}  // namespace plat
