// instance.cpp — instances, and the lock file that tells a second run.
#include "kernel/instance.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/file.h>

#include "kernel/handle_table.h"
#include "kernel/live_handles.h"
#include "kernel/posix_file.h"
#include "kernel/windows_directory.h"

namespace plat {
namespace {

constexpr const char* kLockName = "velkora.lock";

// A run: this one holds its lock file open; another live run is known only
// by the lock it holds.
struct Instance {
    UniqueFd lock;
};

HandleTable<Instance>& Instances() {
    static HandleTable<Instance> instances(HandleKind::Instance);
    static const bool counted = (RegisterLiveCounter("instances", [] { return Instances().LiveCount(); }), true);
    (void)counted;
    return instances;
}

bool Fail(const std::string& path, const char* what) {
    std::fprintf(stderr, "velkora: cannot %s the instance lock %s: %s\n", what, path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance) {
    if (!hInstance || !hPrevInstance) return false;
    *hInstance = *hPrevInstance = 0;
    try {
        const std::string path = WindowsPath(kLockName);
        if (path.empty() || !MakeWindowsDirectory()) return Fail(path, "make");
        auto self = std::make_unique<Instance>();
        self->lock = UniqueFd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
        if (!self->lock.Valid()) return Fail(path, "open");
        if (::flock(self->lock.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return Fail(path, "lock");
            self->lock.Close();  // the other run keeps the lock; this one ends soon
            *hPrevInstance = Instances().Add(std::make_unique<Instance>());
        }
        *hInstance = Instances().Add(std::move(self));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return *hInstance != 0;
}

}  // namespace plat
