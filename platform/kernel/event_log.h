// event_log.h — a line per user-visible event (dialogs opened and closed,
// message boxes with their texts), appended to the run's event log file
// (VELKORA_LOG). Scripts that drive the program headless read it to know what
// was shown.
#pragma once

#include <string>

namespace plat {

// Empty: no log.
void SetEventLogPath(const std::string& path);
void LogEvent(const std::string& line);

}  // namespace plat
