// shm_buffer.cpp — buffers in anonymous shared memory.
#include "wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace plat {
namespace {

// Makes pixel buffers that this process and the compositor both map, and keeps short lists of the
// boxes that changed in them. A buffer's busy flag is set by whoever commits it and cleared here
// when the compositor releases it.
constexpr size_t kMaxDamageBoxes = 8;

const wl_buffer_listener kBufferListener = {
    .release = [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; },
};

// Shared edges count as inside, so a box is inside its equal and duplicates are dropped.
bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

// Sizes that are zero or negative give nullptr, as does each failing system call, with the
// descriptor closed on the way out.
std::unique_ptr<ShmBuffer> ShmBuffer::Create(wl_shm* shm, int width, int height, int strideBytes, uint32_t format) {
    const size_t size = static_cast<size_t>(strideBytes) * static_cast<size_t>(height);
    if (width <= 0 || height <= 0 || size == 0) return nullptr;
    const int fd = memfd_create("velkora-shm", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    if (ftruncate(fd, static_cast<off_t>(size)) != 0) {
        close(fd);
        return nullptr;
    }
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<ShmBuffer> b(new ShmBuffer);
    b->memory_ = memory;
    b->size_ = size;
    b->width_ = width;
    b->height_ = height;
    b->stride_ = strideBytes;
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(size));
    b->buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, strideBytes, format);
    wl_shm_pool_destroy(pool);  // the buffer keeps the memory
    // The mapping and the compositor's own descriptor keep the memory alive.
    close(fd);
    // The listener holds the object's heap address, which stays the same when the unique_ptr is
    // moved.
    wl_buffer_add_listener(b->buffer_, &kBufferListener, b.get());
    return b;
}

ShmBuffer::~ShmBuffer() {
    if (buffer_) wl_buffer_destroy(buffer_);
    if (memory_) munmap(memory_, size_);
}

void AddDamage(std::vector<Box>& boxes, const Box& part) {
    if (part.Empty()) return;
    for (const Box& b : boxes) {
        if (Inside(part, b)) return;
    }
    // The reverse case: adding (0,0,20,20) removes a listed (0,0,10,10). Boxes that merely overlap
    // both stay.
    std::erase_if(boxes, [&part](const Box& b) { return Inside(b, part); });
    boxes.push_back(part);
    if (boxes.size() <= kMaxDamageBoxes) return;
    Box all = boxes.front();
    for (const Box& b : boxes) {
        all = Box{std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                  std::max(all.bottom, b.bottom)};
    }
    // A ninth box folds the list into one, which may cover pixels that did not change; that costs
    // copying but loses no damage.
    boxes.assign(1, all);
}

}  // namespace plat
