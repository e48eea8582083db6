// run_program.h — runs a built program as a user would, for end-to-end tests
// and benchmarks.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace harness {

struct RunResult {
    int status = -1;  // exit status; 128 + signal number when killed by a signal
    long maxRssKb = 0;  // the program's peak resident memory
    std::string out;
    std::string err;
};

// Runs program with args in a clean environment holding only env (plus PATH
// and HOME), with a limit of timeoutSeconds of real time (killed after that),
// in workingDirectory (empty: the caller's).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env, int timeoutSeconds = 120,
                     const std::string& workingDirectory = "");

// The same, sending the program signal `sig` after afterMs of real time if it
// is still running then.
RunResult RunProgramInterrupted(const std::string& program, const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env, int sig, int afterMs);

// The same with the program's standard output going to the file outPath
// (made or emptied), as a shell's redirection would send it.
RunResult RunProgramToFile(const std::string& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& env, const std::string& outPath);

// A fresh, empty directory under the temporary directory, removed at process exit.
std::string MakeTempDir();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// A built program of this build tree, by name ("velkora", "velkora-render").
std::string ProgramPath(const std::string& name);

}  // namespace harness
