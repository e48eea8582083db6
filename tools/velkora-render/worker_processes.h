// worker_processes.h — work shared out to processes, one to a processor.
//
// The engine keeps its line buffer, its random seed and its last level in
// globals of the process, as the saver's own code expects. Rows made side by
// side therefore run in processes of their own, each with its own copy of
// the engine as the program left it, writing into memory shared with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace render {

// Zeroed bytes that worker processes write into and the program reads.
class SharedBytes {
public:
    SharedBytes() = default;
    explicit SharedBytes(size_t size);  // Data() is null when the memory cannot be had
    ~SharedBytes();
    SharedBytes(SharedBytes&& other) noexcept;
    SharedBytes& operator=(SharedBytes&& other) noexcept;
    SharedBytes(const SharedBytes&) = delete;
    SharedBytes& operator=(const SharedBytes&) = delete;

    uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

// Splits items 0 .. count - 1 into `jobs` runs of consecutive items and calls
// work(first, end) for each in a process of its own, then waits for them
// all. A worker ends with the program, and dies at once on an interrupt.
// When no process can be started the whole range runs here instead. False
// when a worker failed or died.
bool ShareOut(int jobs, int count, const std::function<bool(int first, int end)>& work);

}  // namespace render
