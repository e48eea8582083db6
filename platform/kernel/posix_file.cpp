// posix_file.cpp — descriptors, regular-file opens, complete reads and writes.
#include "kernel/posix_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

// Wraps POSIX descriptors and builds file reads, writes and whole-file replacement on them.
// UniqueFd closes what it owns unless Release hands it over, so early returns leak nothing. Opens
// check the file type before giving a descriptor out, and the read and write loops carry on after
// partial transfers. Replacement chains these: CreateBeside makes a temporary file, a callback
// fills it, and a rename puts it in place.
UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

UniqueFd::~UniqueFd() { Close(); }

int UniqueFd::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool UniqueFd::Close() {
    if (fd_ < 0) return true;
    // Forgotten before closing, so the destructor cannot close the same number again after it has
    // been reused.
    int fd = Release();
    return ::close(fd) == 0;
}

UniqueFd OpenRegularFile(const char* path, int accessMode) { return OpenRegularFileAt(AT_FDCWD, path, accessMode); }

UniqueFd OpenRegularFileAt(int dirFd, const char* name, int flags, mode_t mode) {
    // Non-blocking for the open only: opening a FIFO would otherwise wait for
    // a writer that never comes.
    UniqueFd fd(::openat(dirFd, name, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode));
    if (!fd.Valid()) return fd;
    struct stat st;
    // Checks the opened descriptor rather than the path, which could name another file by now.
    if (::fstat(fd.Get(), &st) != 0) return UniqueFd();
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return UniqueFd();
    }
    const int status = ::fcntl(fd.Get(), F_GETFL);
    if (status < 0 || ::fcntl(fd.Get(), F_SETFL, status & ~O_NONBLOCK) != 0) return UniqueFd();
    return fd;
}

std::string FileErrorText(int error) {
    if (error == ELOOP) return "it is a symbolic link, which is not followed there";
    if (error == EINVAL) return "it is not a regular file";
    return std::strerror(error);
}

long long ReadFully(int fd, void* buffer, size_t count) {
    char* at = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd, at + done, count - done);
        // A signal arrived before any data was read, so the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long long>(done);
}

bool ReadToEnd(int fd, size_t limit, std::string& out) {
    constexpr size_t kChunk = 64 * 1024;
    out.clear();
    for (;;) {
        size_t had = out.size();
        // Grows by a whole chunk, then shrinks to what arrived: 100000 bytes come as 65536 and
        // 34464, and the short second chunk marks the end. The limit is checked after each chunk,
        // so out can briefly exceed it.
        out.resize(had + kChunk);
        long long n = ReadFully(fd, out.data() + had, kChunk);
        if (n < 0) return false;
        out.resize(had + static_cast<size_t>(n));
        if (out.size() > limit) return false;
        if (static_cast<size_t>(n) < kChunk) return true;
    }
}

bool WriteFully(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

UniqueFd CreateBeside(const std::string& path, int mode, std::string* tempPath) {
    return CreateBesideAt(AT_FDCWD, path, mode, tempPath);
}

UniqueFd CreateBesideAt(int dirFd, const std::string& name, int mode, std::string* tempName) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        *tempName = name + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        int fd = ::openat(dirFd, tempName->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a taken name is worth another number; other errors return an invalid descriptor at
        // once.
        if (fd >= 0 || errno != EEXIST) return UniqueFd(fd);
    }
    return UniqueFd();
}

bool ReplaceFileWith(const std::string& path, const std::string& data, int mode, std::string* error) {
    return ReplaceFileWith(path, [&](int fd) { return WriteFully(fd, data.data(), data.size()); }, mode, error);
}

bool ReplaceFileWith(const std::string& path, const std::function<bool(int fd)>& write, int mode, std::string* error) {
    std::string tempPath;
    UniqueFd fd = CreateBeside(path, mode, &tempPath);
    const bool made = fd.Valid();
    bool done = made && write(fd.Get());
    // Close comes first so that it runs even after a failed write; the rename needs both to have
    // succeeded.
    done = fd.Close() && done && std::rename(tempPath.c_str(), path.c_str()) == 0;
    if (done) return true;
    // Saved before unlink can overwrite errno.
    const int cause = errno;
    if (made) ::unlink(tempPath.c_str());
    *error = "cannot write " + path + ": " + std::strerror(cause);
    return false;
}

}  // namespace plat
