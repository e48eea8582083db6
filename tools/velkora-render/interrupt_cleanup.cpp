// interrupt_cleanup.cpp — the signal handler and what it may do: only calls
// that are safe in a handler (open, getdents64, unlinkat, rmdir, raise).
#include "interrupt_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace render {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// The directory to remove, as the handler reads it: set while the signals wait.
char gDir[PATH_MAX];
volatile sig_atomic_t gHaveDir = 0;

// The layout the getdents64 system call fills in.
struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

void RemoveFlatDirectory(const char* dir) {
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    alignas(LinuxDirent64) char buffer[4096];
    for (;;) {
        long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                unlinkat(fd, entry->d_name, 0);
            at += entry->d_reclen;
        }
    }
    close(fd);
    rmdir(dir);
}

void OnInterrupt(int sig) {
    if (gHaveDir) RemoveFlatDirectory(gDir);
    signal(sig, SIG_DFL);
    raise(sig);  // taken as the handler returns: the program ends by the signal
}

sigset_t InterruptSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kInterrupts) sigaddset(&set, sig);
    return set;
}

void InstallHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_mask = InterruptSet();
    for (int sig : kInterrupts) {
        struct sigaction old {};
        // An interrupt the caller chose to ignore (nohup, a background job) stays ignored.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &action, nullptr);
    }
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
    const sigset_t interrupts = InterruptSet();
    sigprocmask(SIG_BLOCK, &interrupts, &before_);
}

InterruptsHeld::~InterruptsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void RemoveOnInterrupt(const std::string& dir) {
    InterruptsHeld held;
    InstallHandlers();
    if (dir.size() >= sizeof gDir) return;  // never: the directory's name is short
    std::memcpy(gDir, dir.c_str(), dir.size() + 1);
    gHaveDir = 1;
}

void ForgetOnInterrupt() {
    InterruptsHeld held;
    gHaveDir = 0;
}

void LeaveInterruptsToDefault() {
    for (int sig : kInterrupts) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == OnInterrupt) signal(sig, SIG_DFL);
    }
    const sigset_t interrupts = InterruptSet();
    sigprocmask(SIG_UNBLOCK, &interrupts, nullptr);
}

}  // namespace render
