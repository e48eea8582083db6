// restricted_run.cpp — launching the saver under restrictions.
#include "restricted_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace vtest {
namespace {

constexpr uid_t kNobody = 65534;

// The run's script in its file, as SaverRun::Run writes it.
void WriteScript(SaverRun& run) {
    std::string text;
    for (const std::string& line : run.script) text += line + "\n";
    harness::WriteFile(run.Path("script.txt"), text);
    run.env["VELKORA_SCRIPT"] = run.Path("script.txt");
}

bool HaveSetpriv() { return access("/usr/bin/setpriv", X_OK) == 0; }

// Runs the saver as the last words of launcher (a program and its first
// arguments), or by itself when launcher is empty.
harness::RunResult RunThrough(const SaverRun& run, std::vector<std::string> launcher, const std::vector<std::string>& args) {
    launcher.push_back(harness::ProgramPath("velkora"));
    launcher.insert(launcher.end(), args.begin(), args.end());
    std::string program = launcher.front();
    return harness::RunProgram(program, std::vector<std::string>(launcher.begin() + 1, launcher.end()), run.env);
}

}  // namespace

harness::RunResult RunAfterPrelude(SaverRun& run, const std::string& prelude, const std::vector<std::string>& args) {
    WriteScript(run);
    return RunThrough(run, {"/bin/sh", "-c", prelude + "\nexec \"$0\" \"$@\""}, args);
}

harness::RunResult RunWithReadOnlyWindowsDirectory(SaverRun& run, const std::vector<std::string>& args, bool* possible) {
    const bool asRoot = geteuid() == 0;
    *possible = !asRoot || HaveSetpriv();
    if (!*possible) return harness::RunResult{};
    std::string logDir = harness::MakeTempDir();
    chmod(logDir.c_str(), 0777);
    run.env["VELKORA_LOG"] = logDir + "/events.log";
    WriteScript(run);
    // The directory stays the user's own (the saver uses no other), only
    // without the right to write it.
    const uid_t owner = asRoot ? kNobody : geteuid();
    const gid_t group = asRoot ? kNobody : getegid();
    for (const auto& entry : std::filesystem::directory_iterator(run.dir)) {
        chown(entry.path().c_str(), owner, group);
        chmod(entry.path().c_str(), 0444);
    }
    chown(run.dir.c_str(), owner, group);
    chmod(run.dir.c_str(), 0555);
    std::vector<std::string> launcher;
    if (asRoot) {
        const std::string nobody = std::to_string(kNobody);
        launcher = {"/usr/bin/setpriv", "--reuid=" + nobody, "--regid=" + nobody, "--clear-groups", "--"};
    }
    harness::RunResult result = RunThrough(run, launcher, args);
    chown(run.dir.c_str(), geteuid(), getegid());
    chmod(run.dir.c_str(), 0700);
    return result;
}

harness::RunResult RunWithFileSizeLimit(SaverRun& run, long limitBytes, const std::vector<std::string>& args) {
    return RunAfterPrelude(run, "trap '' XFSZ\nulimit -f " + std::to_string(limitBytes / 512), args);
}

bool IsLockHeld(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);  // also lets go of the lock if this test took it
    return held;
}

std::vector<std::string> DirectoryNames(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vtest
