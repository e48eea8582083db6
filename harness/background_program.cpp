// background_program.cpp — posix_spawn, and a bounded wait.
#include "background_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace harness {

// Spawns a child process with its output sent to two files, then polls for its end and collects
// the result. The constructor starts it, Running polls without blocking and keeps the status it
// reaps, and Finish repeats that poll until the end or the deadline before reading both files. A
// pid_ above 0 marks a child not yet finished; Finish resets it, so a second call returns a
// default result.
BackgroundProgram::BackgroundProgram(const std::string& program, const std::vector<std::string>& args,
                                     const std::map<std::string, std::string>& env, const std::string& outputDir)
    : outPath_(outputDir + "/program.out"), errPath_(outputDir + "/program.err") {
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into argStore, so it must be complete by now: growing it later could
    // leave them dangling.
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::map<std::string, std::string> full{{"PATH", "/usr/local/bin:/usr/bin:/bin"}};
    for (const char* keep : {"HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* v = std::getenv(keep)) full[keep] = v;
    }
    // Applied last, so the caller's entries replace PATH and the inherited variables.
    for (const auto& [k, v] : env) full[k] = v;
    std::vector<std::string> envStore;
    for (const auto& [k, v] : full) envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        pid_ = -1;
        // posix_spawn returns its error number, so the message comes from rc, not errno.
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
}

BackgroundProgram::~BackgroundProgram() {
    // With a timeout of 0, a child still running at the first poll is killed and reaped at once.
    if (pid_ > 0) Finish(0);
}

bool BackgroundProgram::Running() {
    if (pid_ <= 0 || ended_) return false;
    const pid_t done = waitpid(pid_, &status_, WNOHANG);
    // waitpid gives 0 while the child runs. Once it is reaped, ended_ prevents another wait on a
    // pid the system may reuse.
    ended_ = done == pid_ || done < 0;
    return !ended_;
}

RunResult BackgroundProgram::Finish(int timeoutSeconds) {
    RunResult result;
    if (pid_ <= 0) return result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const int status = status_;
    pid_ = -1;
    ended_ = false;
    // An exit code of 3 stays 3; death by SIGKILL (9) gives 128 + 9 = 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(outPath_);
    result.err = ReadFile(errPath_);
    return result;
}

}  // namespace harness
