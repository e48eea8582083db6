// xvfb_server.cpp — starting Xvfb with -displayfd, so parallel tests never
// race for a display number.
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "machine.h"

// Starts Xvfb with the write end of a pipe and waits for it to report the display number it
// picked. The constructor blocks until that line arrives, the pipe ends or the time limit passes,
// and display_ stays empty if a step fails. Stop ends and reaps the process, and pid_ is -1
// whenever there is none, so the destructor can call Stop again without effect.
extern char** environ;

namespace harness {
namespace {

constexpr int kStartSeconds = 10;

// The display number Xvfb writes to the pipe once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string text;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    // The number may arrive in pieces, so only a newline proves it complete.
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    size_t end = text.find('\n');
    // "99" and a newline give ":99"; "9" with no newline yet gives "".
    return end == std::string::npos || end == 0 ? "" : ":" + text.substr(0, end);
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
    std::string program = FindProgram("Xvfb");
    int ready[2];
    if (program.empty() || pipe(ready) != 0) return;
    // Only the read end is closed on exec. The write end must be inherited under the same number,
    // as that number is what -displayfd names.
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                                  std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                                  "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, an Xvfb that dies early ends the pipe, and the wait stops
    // before its limit.
    close(ready[1]);
    if (rc != 0) {
        pid_ = -1;
    } else {
        display_ = ReadDisplayNumber(ready[0]);
    }
    close(ready[0]);
}

XvfbServer::~XvfbServer() { Stop(); }

void XvfbServer::Stop() {
    // Also keeps -1 from reaching kill, where it would address every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace harness
