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

constexpr const char* kDefaultLockName = "velkora.lock";

struct LockPlace {
    std::string directory;  // empty: the Windows directory
    std::string name = kDefaultLockName;
};

LockPlace& Place() {
    static LockPlace place;
    return place;
}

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

// flock needs no write access, so a lock file in a Windows directory the user
// may not write (made there earlier) is opened for reading.
UniqueFd OpenLock(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
    if (!fd.Valid() && (errno == EACCES || errno == EROFS)) fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return fd;
}

// Without a lock file and the right to make one the settings can still be
// read, so the run goes on; it only cannot tell whether another is running.
bool MayRunUnguarded(const std::string& path) {
    if (errno != EACCES && errno != EROFS && errno != ENOENT) return false;
    std::fprintf(stderr, "velkora: cannot make the instance lock %s: %s; another run will not be noticed\n",
                 path.c_str(), std::strerror(errno));
    return true;
}

// The lock's path; the Windows directory is made first when it holds it.
bool LockPath(std::string* path) {
    const LockPlace& place = Place();
    if (!place.directory.empty()) {
        *path = place.directory + "/" + place.name;
        return true;
    }
    *path = WindowsPath(place.name);
    return !path->empty() && MakeWindowsDirectory();
}

}  // namespace

void SetInstanceLock(const std::string& directory, const std::string& name) {
    Place() = LockPlace{directory, name.empty() ? kDefaultLockName : name};
}

bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance) {
    if (!hInstance || !hPrevInstance) return false;
    *hInstance = *hPrevInstance = 0;
    try {
        std::string path;
        if (!LockPath(&path)) return Fail(path, "make");
        auto self = std::make_unique<Instance>();
        self->lock = OpenLock(path);
        if (!self->lock.Valid()) {
            if (!MayRunUnguarded(path)) return Fail(path, "open");
        } else if (::flock(self->lock.Get(), LOCK_EX | LOCK_NB) != 0) {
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
