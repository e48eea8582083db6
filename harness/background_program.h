// background_program.h — a program under test that runs while the test acts
// on it. Its output goes to files, not pipes: a pipe made while another
// thread starts a program leaks into it and keeps the reader waiting.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "run_program.h"

namespace harness {

class BackgroundProgram {
public:
    // Starts program with args in a clean environment holding env (plus PATH,
    // HOME and the sanitizers' options), writing its output under outputDir.
    BackgroundProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& env, const std::string& outputDir);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    // Waits for the end, killing the program after timeoutSeconds.
    RunResult Finish(int timeoutSeconds);
    // Whether it has not ended yet (its status is kept for Finish).
    bool Running();

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string outPath_, errPath_;
};

}  // namespace harness
