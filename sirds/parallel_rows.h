// parallel_rows.h — runs a job for every row of a picture on several threads.
#pragma once

#include <functional>

namespace sirds {

// How many workers to use for rows rows: threads, or every core for 0; never
// more than there are rows, never less than one.
int WorkerCount(int threads, int rows);

// job(worker, y) for y = 0 .. rows - 1, each row exactly once, by workers
// numbered 0 .. workers - 1 (worker 0 is the calling thread). A worker runs
// its rows one at a time, so per-worker scratch needs no lock.
void ForEachRow(int rows, int workers, const std::function<void(int worker, int y)>& job);

}  // namespace sirds
