// run_end.h — the ends of a run that the platform itself decides: the normal
// one after WINMAIN, and an early one when the run cannot go on.
#pragma once

#include <string>

namespace plat {

// Asks for the live-handle report at the end of the run.
void SetHandleReport(bool wanted);
// When asked for, prints "velkora: live handles: ..." to standard error.
void ReportLiveHandlesIfAsked();

// Ends the process with status after printing message (one line) to standard
// error and the live-handle report when asked for; for a script that cannot go
// on or a program that overran its time.
[[noreturn]] void EndRunEarly(int status, const std::string& message);

}  // namespace plat
