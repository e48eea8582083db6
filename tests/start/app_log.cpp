// app_log.cpp — platform-app runs and their logs.
#include "app_log.h"

#include <sstream>

namespace vtest {

// Runs platform-app on a 64 x 48 screen and parses the log it writes. The constructor names
// app.log in the environment and Log() reads the same path, so a run has to come before Log().
AppRun::AppRun() {
    Screen(64, 48, 256);
    env["PLATFORM_APP_LOG"] = Path("app.log");
}

harness::RunResult AppRun::Run(const std::vector<std::string>& args) { return SaverRun::Run(args, "platform-app"); }

harness::RunResult AppRun::RunWithDefaultScript(const std::vector<std::string>& args) {
    // Changes env itself, so the script stays gone for later uses of this object.
    env.erase("VELKORA_SCRIPT");
    return harness::RunProgram(harness::ProgramPath("platform-app"), args, env);
}

std::vector<AppLogLine> AppRun::Log() const {
    std::vector<AppLogLine> log;
    std::istringstream in(harness::ReadFile(Path("app.log")));
    for (std::string line; std::getline(in, line);) {
        size_t blank = line.find(' ');
        AppLogLine entry;
        // "55 idle" becomes tick 55 and text "idle". A line must start with a number, or
        // std::stoul throws.
        entry.tick = static_cast<uint32_t>(std::stoul(line.substr(0, blank)));
        entry.text = line.substr(blank + 1);
        log.push_back(entry);
    }
    return log;
}

std::vector<AppLogLine> Lines(const std::vector<AppLogLine>& log, const std::string& message) {
    std::vector<AppLogLine> found;
    for (const AppLogLine& line : log) {
        if (line.Is(message)) found.push_back(line);
    }
    return found;
}

}  // namespace vtest
