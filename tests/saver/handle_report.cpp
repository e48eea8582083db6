// handle_report.cpp — parsing the live-handle report.
#include "handle_report.h"

#include <cstdlib>

namespace vtest {

// Reads the last report in the text and returns an empty map if there is none.
std::map<std::string, int> HandleReport(const std::string& stderrText) {
    static const std::string kHead = "live handles: ";
    std::map<std::string, int> counters;
    size_t at = stderrText.rfind(kHead);
    if (at == std::string::npos) return counters;
    // Without a closing newline the length comes out too large, and substr stops at the end of the
    // text.
    std::string line = stderrText.substr(at + kHead.size(), stderrText.find('\n', at) - at - kHead.size());
    // "name=N" items apart by single blanks; names may hold blanks themselves.
    for (size_t from = 0, eq; (eq = line.find('=', from)) != std::string::npos;) {
        // Searching from the equals sign skips blanks inside the name.
        size_t end = line.find(' ', eq);
        counters[line.substr(from, eq - from)] = std::atoi(line.substr(eq + 1, end - eq - 1).c_str());
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return counters;
}

bool IsCleanReport(const std::map<std::string, int>& report) {
    // A missing report proves nothing, so it does not count as clean.
    if (report.empty()) return false;
    for (const auto& [name, count] : report) {
        if (count != (name == "instances" ? 1 : 0)) return false;
    }
    return true;
}

}  // namespace vtest
