// posix_file.h — the few POSIX file steps that KERNEL's files, profiles and
// instance lock share: an owned descriptor, opening only regular files, and
// reads and writes that finish what they start.
#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace plat {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release();
    // Closes now; false when close reports an error (a write that did not land).
    bool Close();

private:
    int fd_;
};

// Opens path with the access mode (O_RDONLY, O_WRONLY or O_RDWR) and
// close-on-exec, refusing anything but a regular file (errno EINVAL) so that
// a FIFO or device named by a setting cannot block or surprise the caller.
UniqueFd OpenRegularFile(const char* path, int accessMode);
// The same for name in the directory dirFd (AT_FDCWD: as a path), with flags
// beside the access mode (O_NOFOLLOW: a symbolic link fails with ELOOP;
// O_CREAT with mode).
UniqueFd OpenRegularFileAt(int dirFd, const char* name, int flags, mode_t mode = 0);

// errno as a user can act on it: strerror's text, but for the refusals of
// the opens above (a symbolic link not followed, a file that is not regular)
// words of our own.
std::string FileErrorText(int error);

// Reads the whole rest of fd into out; false on a read error or when it holds
// more than limit bytes.
bool ReadToEnd(int fd, size_t limit, std::string& out);

// Reads up to count bytes, fewer only at the end of the file; -1 on error.
long long ReadFully(int fd, void* buffer, size_t count);

// Writes all of data; false on any error (a full disk, a file size limit).
bool WriteFully(int fd, const char* data, size_t size);

// A new file beside path, in the same directory so that renaming it over path
// replaces path at once, created with mode (less the umask); its name goes to
// tempPath. Invalid when none can be made.
UniqueFd CreateBeside(const std::string& path, int mode, std::string* tempPath);
// The same in the directory dirFd, beside name there, never through a
// symbolic link; the new file's name (in dirFd) goes to tempName.
UniqueFd CreateBesideAt(int dirFd, const std::string& name, int mode, std::string* tempName);

// Replaces path with data, whole or not at all: the data goes to a new file
// beside path (created with mode, less the umask), which is then renamed over
// it. Nothing is synced: a reader never sees a part-written file, but a
// crash of the machine may lose the new one. False with a one-line reason
// naming path.
bool ReplaceFileWith(const std::string& path, const std::string& data, int mode, std::string* error);
// The same for data that write(fd) writes, false when it could not.
bool ReplaceFileWith(const std::string& path, const std::function<bool(int fd)>& write, int mode, std::string* error);

}  // namespace plat
