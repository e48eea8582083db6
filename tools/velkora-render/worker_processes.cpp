// worker_processes.cpp — forking the workers and waiting for them.
#include "worker_processes.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "interrupt_cleanup.h"

namespace render {

SharedBytes::SharedBytes(size_t size) {
    if (size == 0) return;
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    data_ = static_cast<uint8_t*>(p);
    size_ = size;
}

SharedBytes::~SharedBytes() {
    if (data_) munmap(data_, size_);
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SharedBytes& SharedBytes::operator=(SharedBytes&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

namespace {

// In the child: it must not outlive the program, nor run the program's
// clean-up (the program does that), nor flush the program's buffers.
[[noreturn]] void RunWorker(pid_t parent, const std::function<bool(int, int)>& work, int first, int end) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    LeaveInterruptsToDefault();
    bool done = false;
    try {
        done = work(first, end);
    } catch (...) {
    }
    _exit(done ? 0 : 1);
}

bool WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void EndAll(const std::vector<pid_t>& pids) {
    for (pid_t pid : pids) kill(pid, SIGKILL);
    for (pid_t pid : pids) WaitFor(pid);
}

}  // namespace

bool ShareOut(int jobs, int count, const std::function<bool(int, int)>& work) {
    jobs = std::clamp(jobs, 1, std::max(1, count));
    if (jobs == 1) return work(0, count);
    const pid_t self = getpid();
    std::vector<pid_t> pids;
    for (int k = 0; k < jobs; ++k) {
        const int first = static_cast<int>(int64_t{count} * k / jobs);
        const int end = static_cast<int>(int64_t{count} * (k + 1) / jobs);
        pid_t pid = fork();
        if (pid == 0) RunWorker(self, work, first, end);
        if (pid < 0) {  // what the workers did is of no use without the rest: all of it here
            EndAll(pids);
            return work(0, count);
        }
        pids.push_back(pid);
    }
    bool done = true;
    for (pid_t pid : pids) done = WaitFor(pid) && done;
    return done;
}

}  // namespace render
