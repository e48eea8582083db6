// app_log.h — running platform-app headless and reading back what it logged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "saver_run.h"

namespace vtest {

struct AppLogLine {
    uint32_t tick = 0;
    std::string text;  // "WM_TIMER 1 0x00000000", "idle", "caps 8 256 64x48", ...
    // The line's first words are message ("WM_ACTIVATE" is not "WM_ACTIVATEAPP").
    bool Is(const std::string& message) const {
        return text == message || text.rfind(message + " ", 0) == 0;
    }
};

// A SaverRun of platform-app on a small screen, logging to its own file.
class AppRun : public SaverRun {
public:
    AppRun();
    harness::RunResult Run(const std::vector<std::string>& args = {});
    // The run without a script of its own: the headless default.
    harness::RunResult RunWithDefaultScript(const std::vector<std::string>& args);
    std::vector<AppLogLine> Log() const;
};

// The lines that begin with message, in order.
std::vector<AppLogLine> Lines(const std::vector<AppLogLine>& log, const std::string& message);

}  // namespace vtest
