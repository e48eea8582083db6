// picture_threads.h — how many threads the PNG writer spreads the rows of a
// picture over: one for each half megabyte of its rows, at most eight and no
// more than there are processors. Internal to the image layer.
#pragma once

#include <cstddef>

#include "kernel/processors.h"

namespace plat {

constexpr size_t kRowBytesPerThread = size_t{1} << 19;  // pictures smaller than this a thread take fewer
constexpr size_t kMostPictureThreads = 8;

inline size_t PictureThreads(size_t rowBytes) {
    return static_cast<size_t>(WorkThreads(rowBytes, kRowBytesPerThread, kMostPictureThreads));
}

}  // namespace plat
