// event_log.cpp — the VELKORA_LOG event file.
#include "kernel/event_log.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

void LogEvent(const std::string& line) {
    const char* path = std::getenv("VELKORA_LOG");
    if (!path || !*path) return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace plat
