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

// The mode the replacement of name in dirFd gets: the old file's, or that
// of a new file; only the owner's when the text is for the owner only.
mode_t ModeFor(int dirFd, const std::string& name, bool ownerOnly) {
    struct stat st;
    if (ownerOnly || ::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return kNewFileMode;
    return st.st_mode & 07777;
}

bool WriteSynced(int fd, std::string_view text, mode_t mode) {
    return ::fchmod(fd, mode) == 0 && WriteFully(fd, text.data(), text.size()) && ::fsync(fd) == 0;
}

ProfileRead ReadAt(int dirFd, const std::string& name, int flags, std::string& text) {
    text.clear();
    UniqueFd fd = OpenRegularFileAt(dirFd, name.c_str(), O_RDONLY | flags);
    if (!fd.Valid()) return errno == ENOENT ? ProfileRead::Missing : ProfileRead::Failed;
    if (ReadToEnd(fd.Get(), kMaxProfileBytes, text)) return ProfileRead::Read;
    if (text.size() > kMaxProfileBytes) errno = EFBIG;
    return ProfileRead::Failed;
}

// The temporary file goes where name is, and the rename replaces name itself
// (a symbolic link there would be replaced, not followed). The directory is
// synced so that the rename survives a crash.
bool ReplaceAt(int dirFd, const std::string& name, std::string_view text, mode_t mode) {
    std::string temp;
    UniqueFd fd = CreateBesideAt(dirFd, "." + name, static_cast<int>(kNewFileMode), &temp);
    if (!fd.Valid()) return false;
    bool written = WriteSynced(fd.Get(), text, mode);
    written = fd.Close() && written;
    if (!written || ::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(dirFd, temp.c_str(), 0);
        errno = error;
        return false;
    }
    ::fsync(dirFd);
    return true;
}

}  // namespace

ProfileRead ReadProfileFile(const std::string& path, std::string& text) { return ReadAt(AT_FDCWD, path, 0, text); }

bool ReplaceProfileFile(const std::string& path, std::string_view text, bool ownerOnly) {
    std::string target;
    if (!ResolveTarget(path, target)) return false;
    UniqueFd dir(::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return false;
    const std::string name = target.substr(target.rfind('/') + 1);
    return ReplaceAt(dir.Get(), name, text, ModeFor(dir.Get(), name, ownerOnly));
}

ProfileRead ReadProfileFileAt(int dirFd, const std::string& name, std::string& text) {
    return ReadAt(dirFd, name, O_NOFOLLOW, text);
}

bool ReplaceProfileFileAt(int dirFd, const std::string& name, std::string_view text, bool ownerOnly) {
    return ReplaceAt(dirFd, name, text, ModeFor(dirFd, name, ownerOnly));
}

}  // namespace plat
