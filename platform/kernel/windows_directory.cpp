// windows_directory.cpp — the Windows directory and GetWindowsDirectory.
#include "kernel/windows_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "kernel/posix_file.h"
#include "win16/kernel.h"

namespace plat {
namespace {

struct Directory {
    std::string path;
    UniqueFd fd;  // open once checked
};

Directory& Current() {
    static Directory directory;
    return directory;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// 0 when the directory is there, made now or before; else the errno of the
// mkdir that failed.
int MakeOne(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) == 0) return 0;
    const int error = errno;
    return IsDirectory(dir) ? 0 : error;
}

int MakeDirectory(const std::string& dir) {
    for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        if (int error = MakeOne(dir.substr(0, slash))) return error;
    }
    return MakeOne(dir);
}

// Why the directory must not hold the password; "" when it may.
std::string Unsafe(const std::string& dir, const struct stat& st) {
    if (st.st_uid != ::geteuid()) return "the Windows directory " + dir + " belongs to another user; it is not used";
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return "the Windows directory " + dir + " may be written by other users; it is not used (chmod go-w fixes that)";
    return "";
}

}  // namespace

void SetWindowsDirectory(const std::string& path) {
    Current().path = path;
    Current().fd.Close();
}

std::string WindowsDirectory() { return Current().path; }

bool NamesWindowsFile(const std::string& name) { return name.find('/') == std::string::npos; }

std::string WindowsPath(const std::string& name) {
    if (!NamesWindowsFile(name)) return name;
    std::string dir = WindowsDirectory();
    return dir.empty() ? "" : dir + "/" + name;
}

int WindowsDirectoryFd(bool make, std::string* problem) {
    Directory& d = Current();
    if (d.fd.Valid()) return d.fd.Get();
    if (d.path.empty()) {
        *problem = "no Windows directory is known";
        return -1;
    }
    if (int error = make ? MakeDirectory(d.path) : 0) {
        *problem = "cannot make the Windows directory " + d.path + ": " + std::strerror(error);
        return -1;
    }
    UniqueFd fd(::open(d.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
        const int error = errno;
        *problem = "cannot open the Windows directory " + d.path + ": " + std::strerror(error);
        errno = error;
        return -1;
    }
    *problem = Unsafe(d.path, st);
    if (!problem->empty()) return -1;
    d.fd = std::move(fd);
    return d.fd.Get();
}

}  // namespace plat

// As Windows: the length copied, or the size needed (terminator included)
// when cbSize is too small, in which case cbSize - 1 characters are copied.
UINT GetWindowsDirectory(LPSTR lpBuffer, UINT cbSize) {
    std::string dir;
    try {
        dir = plat::WindowsDirectory();
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (lpBuffer && cbSize > 0) {
        size_t n = std::min<size_t>(dir.size(), cbSize - 1u);
        std::memcpy(lpBuffer, dir.data(), n);
        lpBuffer[n] = '\0';
    }
    return static_cast<UINT>(dir.size() < cbSize ? dir.size() : dir.size() + 1);
}
