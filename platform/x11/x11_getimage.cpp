// x11_getimage.cpp — finding and running xscreensaver-getimage, without a shell.
#include "x11/x11_getimage.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Looks for the helper in a colon-separated list of directories, runs the first match with the
// window id as its argument, and waits for it up to a time limit. The result is true only when the
// helper was found, started and exited with 0.
extern char** environ;

namespace plat {
namespace {

constexpr const char* kHelper = "xscreensaver-getimage";
// It may load an image file or grab a video frame; a saver cannot wait long.
constexpr auto kHelperTimeLimit = std::chrono::seconds(10);

std::optional<std::string> FindOnPath(const char* program, const std::string& dirs) {
    // The <= admits an empty last entry, which stands for the current directory: "/a:" tries "/a",
    // then ".".
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        struct stat st;
        // Directories can pass the X_OK test too, hence the check for a regular file.
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

bool WaitBounded(pid_t pid) {
    auto deadline = std::chrono::steady_clock::now() + kHelperTimeLimit;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace

bool RunXScreenSaverGetImage(Window window, const std::string& searchPath) {
    std::optional<std::string> program = FindOnPath(kHelper, searchPath);
    if (!program) return false;
    char id[24];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(window));
    std::string name = kHelper;
    // argv wants writable strings and a closing null; name and id outlive the spawn call.
    std::vector<char*> argv{name.data(), id, nullptr};
    pid_t pid;
    // posix_spawn returns the error number itself, not -1.
    if (posix_spawn(&pid, program->c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    return WaitBounded(pid);
}

}  // namespace plat
