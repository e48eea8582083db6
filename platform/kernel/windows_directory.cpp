// windows_directory.cpp — the Windows directory and GetWindowsDirectory.
#include "kernel/windows_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "win16/kernel.h"

namespace plat {
namespace {

std::string& Current() {
    static std::string directory;
    return directory;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void SetWindowsDirectory(const std::string& path) { Current() = path; }

std::string WindowsDirectory() { return Current(); }

bool NamesWindowsFile(const std::string& name) { return name.find('/') == std::string::npos; }

std::string WindowsPath(const std::string& name) {
    if (!NamesWindowsFile(name)) return name;
    std::string dir = WindowsDirectory();
    return dir.empty() ? "" : dir + "/" + name;
}

bool MakeWindowsDirectory() {
    std::string dir = WindowsDirectory();
    if (dir.empty()) return false;
    for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        std::string parent = dir.substr(0, slash);
        if (::mkdir(parent.c_str(), 0700) != 0 && !IsDirectory(parent)) return false;
    }
    return ::mkdir(dir.c_str(), 0700) == 0 || IsDirectory(dir);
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
