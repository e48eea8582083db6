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
#include <sys/stat.h>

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

bool Refuse(const std::string& why) {
    std::fprintf(stderr, "velkora: %s\n", why.c_str());
    return false;
}

bool Fail(const std::string& path, const char* what, int error) {
    return Refuse(std::string("cannot ") + what + " the instance lock " + path + ": " + FileErrorText(error));
}

// flock needs no write access, so a lock file in a Windows directory the user
// may not write (made there earlier) is opened for reading. Never through a
// symbolic link: the lock must not make or touch a file elsewhere. The errno
// of the first attempt is the one that tells why, when both fail.
UniqueFd OpenLock(int dirFd, const std::string& name, int* error) {
    UniqueFd fd = OpenRegularFileAt(dirFd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    *error = errno;
    if (!fd.Valid() && (*error == EACCES || *error == EROFS))
        fd = OpenRegularFileAt(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW);
    return fd;
}

// Without a lock file and the right to make one the settings can still be
// read, so the run goes on; it only cannot tell whether another is running.
bool MayRunUnguarded(const std::string& path, int error) {
    if (error != EACCES && error != EROFS) return false;
    std::fprintf(stderr, "velkora: cannot make the instance lock %s: %s; another run will not be noticed\n",
                 path.c_str(), std::strerror(error));
    return true;
}

// The run keeps its password in the Windows directory, so one that others
// may write is refused whether or not it holds the lock; when it does, it is
// made first. Its descriptor, or -1 when it is not there (and need not be).
bool CheckWindowsDirectory(int* fd) {
    const bool holdsLock = Place().directory.empty();
    struct stat st;
    *fd = -1;
    if (!holdsLock && ::stat(WindowsDirectory().c_str(), &st) != 0) return true;
    std::string problem;
    *fd = WindowsDirectoryFd(holdsLock, &problem);
    return *fd >= 0 || Refuse(problem);
}

// The directory that holds the lock, opened: the Windows directory's
// descriptor, or one of its own in own.
int LockDirectory(int windowsDirectory, UniqueFd* own) {
    if (Place().directory.empty()) return windowsDirectory;
    *own = UniqueFd(::open(Place().directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return own->Get();
}

std::string LockPath() {
    const LockPlace& place = Place();
    return place.directory.empty() ? WindowsPath(place.name) : place.directory + "/" + place.name;
}

}  // namespace

void SetInstanceLock(const std::string& directory, const std::string& name) {
    Place() = LockPlace{directory, name.empty() ? kDefaultLockName : name};
}

bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance) {
    if (!hInstance || !hPrevInstance) return false;
    *hInstance = *hPrevInstance = 0;
    try {
        int windowsDirectory = -1;
        if (!CheckWindowsDirectory(&windowsDirectory)) return false;
        const std::string path = LockPath();
        UniqueFd ownDirectory;
        const int dirFd = LockDirectory(windowsDirectory, &ownDirectory);
        if (dirFd < 0) return Fail(path, "open", errno);
        auto self = std::make_unique<Instance>();
        int error = 0;
        self->lock = OpenLock(dirFd, Place().name, &error);
        if (!self->lock.Valid()) {
            if (!MayRunUnguarded(path, error)) return Fail(path, "open", error);
        } else if (::flock(self->lock.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return Fail(path, "lock", errno);
            std::fprintf(stderr, "velkora: another velkora is running (it holds the instance lock %s)\n", path.c_str());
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
