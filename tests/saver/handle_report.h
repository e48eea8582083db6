// handle_report.h — the live-handle report a run prints at its end
// (VELKORA_HANDLE_REPORT), read back by counter name.
#pragma once

#include <map>
#include <string>

namespace vtest {

// The counters of the last "velkora: live handles: name=N ..." line of
// stderr; empty when there is none.
std::map<std::string, int> HandleReport(const std::string& stderrText);

// True when a run gave back everything but its own instance.
bool IsCleanReport(const std::map<std::string, int>& report);

}  // namespace vtest
