// platform_start.h — bringing the platform up for one run, and down again:
// the two halves of RunProgram (run_program.h), for tests and fuzzers that
// call the platform from their own code.
#pragma once

#include <string>

#include "start/start_settings.h"

namespace plat {

// Hands the settings to the layers, opens the back end they choose and creates
// the virtual screen with the desktop picture. commandTail picks the default
// headless script (saver or configuration mode) when no script is given.
// Returns -1 when the platform is up, else the exit status to end with (after
// printing a one-line message to standard error).
int StartPlatform(const StartSettings& settings, const std::string& commandTail);

// Prints the live-handle report when asked for, and closes the back end.
// Returns the status to end the run with: programStatus, but 4 in place of 0
// when the program ended before commands of the script it was given (which
// a line on standard error names), so that a run cannot pass by ending early.
int FinishPlatform(int programStatus);

}  // namespace plat
