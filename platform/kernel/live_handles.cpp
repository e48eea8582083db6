// live_handles.cpp — the registry of live-handle counters.
#include "kernel/live_handles.h"

#include <utility>
#include <vector>

namespace plat {
namespace {

// Keeps name and function pairs in a function-local static, built on first use so that
// registration works whatever order callers start in. Both reports call the counters anew.
std::vector<std::pair<const char*, LiveCounter>>& Counters() {
    static std::vector<std::pair<const char*, LiveCounter>> counters;
    return counters;
}

}  // namespace

void RegisterLiveCounter(const char* name, LiveCounter counter) {
    for (auto& [n, c] : Counters()) {
        // The function pointer identifies a counter, not its name: a repeat is ignored, even under
        // another name.
        if (c == counter) return;
    }
    Counters().emplace_back(name, counter);
}

std::string LiveHandleReport() {
    std::string report;
    for (auto& [name, counter] : Counters()) {
        if (!report.empty()) report += ' ';
        report += name;
        report += '=';
        report += std::to_string(counter());
    }
    return report;
}

size_t LiveHandleTotal() {
    size_t total = 0;
    for (auto& [name, counter] : Counters()) total += counter();
    return total;
}

}  // namespace plat
