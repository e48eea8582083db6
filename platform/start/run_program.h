// run_program.h — the one way a program runs on the platform: velkora's
// main(), velkora-render and the benchmarks all start their program here.
#pragma once

#include <span>
#include <string>

#include "kernel/resources.h"
#include "start/start_settings.h"
#include "win16.h"

namespace plat {

struct Program {
    int16_t (*winMain)(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int16_t nCmdShow);
    std::span<const Resource> resources;
};

// Brings the platform up with the settings, takes the instance, calls the
// program's WinMain with the command tail and takes the platform down again.
// Returns the exit status: WinMain's result as a byte, or the status of a
// start that failed (after a one-line message on standard error).
int RunProgram(const Program& program, const std::string& commandTail, const StartSettings& settings);

// The exit status of a run whose environment is bad.
constexpr int kBadEnvironment = 2;

// The start settings of this process from its environment (environment.h),
// for the back ends this build has. False after a one-line message on
// standard error when a value is bad.
bool ReadProcessStartSettings(StartSettings* settings);

// The process entry of a program: its start settings from the environment,
// its command tail from the arguments joined by single blanks, then
// RunProgram. A bad environment ends it with kBadEnvironment.
int RunFromCommandLine(int argc, char** argv, const Program& program);

}  // namespace plat
