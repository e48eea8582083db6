// picture_threads.h — how many threads the PNG writer spreads the rows of a
// picture over: one for each half megabyte of its rows, at most eight and no
// more than there are processors. Internal to the image layer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>

namespace plat {

constexpr size_t kRowBytesPerThread = size_t{1} << 19;  // pictures smaller than this a thread take fewer
constexpr size_t kMostPictureThreads = 8;

inline size_t PictureThreads(size_t rowBytes) {
    const size_t processors = std::max<size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<size_t>(rowBytes / kRowBytesPerThread, 1, std::min(kMostPictureThreads, processors));
}

}  // namespace plat
