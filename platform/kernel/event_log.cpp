// event_log.cpp — the event log file.
#include "kernel/event_log.h"

#include <cstdio>

namespace plat {
namespace {

std::string& LogPath() {
    // Built on first use, so even a call made during static initialization finds a valid, empty
    // path.
    static std::string path;
    return path;
}

}  // namespace

void SetEventLogPath(const std::string& path) { LogPath() = path; }

void LogEvent(const std::string& line) {
    if (LogPath().empty()) return;
    // Closing after each line hands it to the system at once.
    if (FILE* f = std::fopen(LogPath().c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace plat
