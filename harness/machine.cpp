// machine.cpp — looking for programs, and the rule for tests that cannot run.
#include "machine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace harness {

// Tries the PATH entries in order and returns the first candidate this process may execute, so an
// earlier directory shadows a later one, and an empty entry between colons stands for the current
// directory; MissingPrograms runs the same search per name.
std::string FindProgram(const std::string& name) {
    std::istringstream dirs(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

std::vector<std::string> MissingPrograms(const std::vector<std::string>& names) {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (FindProgram(name).empty()) missing.push_back(name);
    }
    return missing;
}

bool RequireAll() {
    const char* value = std::getenv("VELKORA_REQUIRE_ALL");
    // Only the exact text "1" counts: unset, empty or "true" gives false.
    return value && std::string(value) == "1";
}

}  // namespace harness
