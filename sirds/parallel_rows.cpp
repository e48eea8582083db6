// parallel_rows.cpp — workers take rows in small batches from a shared counter,
// which evens out rows of unequal cost.
#include "parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sirds {

namespace {

constexpr int kRowsPerBatch = 4;

}  // namespace

int WorkerCount(int threads, int rows) {
    int wanted = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(wanted, 1, std::max(1, rows));
}

void ForEachRow(int rows, int workers, const std::function<void(int worker, int y)>& job) {
    std::atomic<int> next{0};
    auto work = [&](int worker) {
        for (;;) {
            int first = next.fetch_add(kRowsPerBatch, std::memory_order_relaxed);
            if (first >= rows) return;
            for (int y = first, end = std::min(rows, first + kRowsPerBatch); y < end; ++y) job(worker, y);
        }
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(std::max(0, workers - 1));
    for (int worker = 1; worker < workers; ++worker) helpers.emplace_back(work, worker);
    work(0);
}

}  // namespace sirds
