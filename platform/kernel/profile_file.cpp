// profile_file.cpp — reading a profile and replacing it atomically.
#include "kernel/profile_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kernel/posix_file.h"

namespace plat {
namespace {

constexpr mode_t kNewFileMode = 0600;

// The file a rename must replace: the target of a symbolic link, else path.
bool ResolveTarget(const std::string& path, std::string& target) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return false;
    target = resolved;
    return true;
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode the replacement gets: the old file's, or that of a new file.
mode_t ModeFor(const std::string& target) {
    struct stat st;
    return ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) : kNewFileMode;
}

bool WriteSynced(int fd, std::string_view text, mode_t mode) {
    return ::fchmod(fd, mode) == 0 && WriteFully(fd, text.data(), text.size()) && ::fsync(fd) == 0;
}

// So that the rename itself survives a crash.
void SyncDirectory(const std::string& dir) {
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

ProfileRead ReadProfileFile(const std::string& path, std::string& text) {
    text.clear();
    UniqueFd fd = OpenRegularFile(path.c_str(), O_RDONLY);
    if (!fd.Valid()) return errno == ENOENT ? ProfileRead::Missing : ProfileRead::Failed;
    return ReadToEnd(fd.Get(), kMaxProfileBytes, text) ? ProfileRead::Read : ProfileRead::Failed;
}

bool ReplaceProfileFile(const std::string& path, std::string_view text) {
    std::string target;
    if (!ResolveTarget(path, target)) return false;
    std::string dir = DirectoryOf(target);
    std::string temp = dir + "/." + target.substr(target.rfind('/') + 1) + ".XXXXXX";
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.Valid()) return false;
    bool written = WriteSynced(fd.Get(), text, ModeFor(target));
    written = fd.Close() && written;
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(dir);
    return true;
}

}  // namespace plat
