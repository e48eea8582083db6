// shm_buffer.h — a wl_shm buffer of our own memory: the picture of a surface,
// or what a screen copy is written into.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "device/box.h"

namespace plat {

class ShmBuffer {
public:
    // nullptr when the memory cannot be had.
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height, int strideBytes, uint32_t format);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    wl_buffer* Buffer() const { return buffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; }
    uint8_t* Bytes() const { return static_cast<uint8_t*>(memory_); }
    uint32_t* Pixels() const { return static_cast<uint32_t*>(memory_); }

    // The compositor reads the buffer from a commit until it releases it.
    bool busy = false;
    // What changed on the screen while the compositor held it (buffer coordinates).
    std::vector<Box> missing;

private:
    ShmBuffer() = default;

    wl_buffer* buffer_ = nullptr;
    void* memory_ = nullptr;
    size_t size_ = 0;
    int width_ = 0, height_ = 0, stride_ = 0;
};

// Adds part to a list of damaged boxes, keeping the list short: a box inside
// another is dropped, and a long list becomes its bounding box.
void AddDamage(std::vector<Box>& boxes, const Box& part);

}  // namespace plat
