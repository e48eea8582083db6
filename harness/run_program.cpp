// run_program.cpp — spawning programs under test.
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace harness {
namespace {

// Spawns a program with an environment built from scratch, gathers its output through two pipes
// until both end or the time limit passes, then reaps it for its status and peak memory. The
// public runners differ only in what they pass to Run, which does all of that work. Temporary
// directories are remembered in one list shared through this function, and its first call
// registers the exit handler that deletes them. The list is constructed before the handler is
// registered, so it still exists when the handler walks it.
std::vector<std::string>& TempDirs() {
    static std::vector<std::string> dirs;
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit([] {
            for (const auto& d : TempDirs()) {
                std::error_code ec;
                std::filesystem::remove_all(d, ec);
            }
        });
    }
    return dirs;
}

// Does a single read of at most 4096 bytes. End of file and errors both leave the string as it
// was, and Run takes that unchanged length as the end of the stream.
void Drain(int fd, std::string& into) {
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) into.append(buf, static_cast<size_t>(n));
}

// A sig of 0 means nothing is to be sent. Run sets it back to 0 after sending, so the signal goes
// out once.
struct Interrupt {
    int sig = 0;
    std::chrono::steady_clock::time_point at;
};

constexpr int kTimeoutSeconds = 120;

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const std::map<std::string, std::string>& env, int timeoutSeconds, const std::string& workingDirectory,
              Interrupt interrupt, const std::string& outPath = {}) {
    int outPipe[2], errPipe[2];
    // Close-on-exec, so a program started from another thread does not inherit these.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

    // argv points into these strings, so the vector must be complete before the pointers are taken
    // and must outlive the spawn. The program's path doubles as argv[0].
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::map<std::string, std::string> full{{"PATH", "/usr/local/bin:/usr/bin:/bin"}};
    if (const char* home = std::getenv("HOME")) full["HOME"] = home;
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* v = std::getenv(keep)) full[keep] = v;
    }
    // Applied last, so the caller's entries replace the defaults above, PATH and HOME included.
    for (const auto& [k, v] : env) full[k] = v;
    std::vector<std::string> envStore;
    for (const auto& [k, v] : full) envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its standard input gets end of file at once instead of waiting on a
    // terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outPath.empty()) {
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    } else {
        // Nothing in the child then writes to outPipe, so its read end reports end of file early
        // and result.out stays empty.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    // File actions run in the order they were added, before the exec, so a relative program path
    // is resolved from workingDirectory.
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    pid_t pid;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copies of the write ends have to go: while one is open, the reads below would
    // never see end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));

    RunResult result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    while (open > 0) {
        const auto now = std::chrono::steady_clock::now();
        // The loop ends here without waiting for the pipes; wait4 below then collects the killed
        // program, whose status becomes 137 (128 + 9).
        if (now > deadline) {
            kill(pid, SIGKILL);
            break;
        }
        // Waking at least this often lets the deadline be noticed when the program prints nothing.
        int waitMs = 200;
        if (interrupt.sig != 0) {
            if (now >= interrupt.at) {
                kill(pid, interrupt.sig);
                interrupt.sig = 0;
            } else {
                // Rounded up so that the wait does not end just short of the moment: with 1.2 ms
                // left it waits 2 ms, where rounding down would wake early and then spin on a wait
                // of 0.
                waitMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(interrupt.at - now).count());
            }
        }
        if (poll(fds, 2, waitMs) <= 0) continue;
        for (auto& f : fds) {
            // POLLHUP can come without POLLIN once the writer is gone and the pipe is empty; the
            // read must still happen, as it is what reveals the end. Closed entries hold -1, which
            // poll ignores.
            if (f.fd < 0 || !(f.revents & (POLLIN | POLLHUP))) continue;
            std::string& into = (f.fd == outPipe[0]) ? result.out : result.err;
            size_t before = into.size();
            Drain(f.fd, into);
            if (into.size() == before) {
                close(f.fd);
                f.fd = -1;
                --open;
            }
        }
    }
    for (auto& f : fds) {
        if (f.fd >= 0) close(f.fd);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child, while getrusage for children would give the largest
    // peak of all those reaped so far.
    wait4(pid, &status, 0, &usage);
    result.maxRssKb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, int timeoutSeconds,
                     const std::string& workingDirectory) {
    return Run(program, args, env, timeoutSeconds, workingDirectory, {});
}

RunResult RunProgramInterrupted(const std::string& program, const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env, int sig, int afterMs) {
    // The moment is fixed before the spawn, so afterMs includes the program's start-up time.
    return Run(program, args, env, kTimeoutSeconds, "",
               {sig, std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMs)});
}

RunResult RunProgramToFile(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env, const std::string& outPath) {
    return Run(program, args, env, kTimeoutSeconds, "", {}, outPath);
}

std::string MakeTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkora-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl holds the real name afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    TempDirs().push_back(tmpl);
    return tmpl;
}

// A file that cannot be opened gives "", the same as an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string ProgramPath(const std::string& name) { return std::string(VELKORA_BIN_DIR) + "/" + name; }

}  // namespace harness
