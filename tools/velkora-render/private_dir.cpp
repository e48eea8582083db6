// private_dir.cpp — making and removing the run's directory.
#include "private_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "interrupt_cleanup.h"

namespace render {
namespace {

// Its files are named in CONTROL.INI (BitMap holds at most 199 characters;
// blanks at the ends and quotes would be taken off) and in the script (';'
// and new lines separate commands).
constexpr size_t kLongestBase = 150;

bool UsableBase(const std::string& base) {
    if (base.empty() || base.size() > kLongestBase || base.find_first_of(";\n\r\"") != std::string::npos) return false;
    return base.front() != ' ' && base.back() != ' ' && base.front() != '\t' && base.back() != '\t';
}

std::vector<std::string>& DirsToRemove() {
    static std::vector<std::string> dirs;
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit([] {
            for (const std::string& dir : DirsToRemove()) {
                std::error_code ec;
                std::filesystem::remove_all(dir, ec);
            }
        });
    }
    return dirs;
}

}  // namespace

bool PrivateDir::Make(std::string* error) {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string reason = "no usable temporary directory";
    for (std::string base : {std::string(tmpdir ? tmpdir : ""), std::string("/tmp")}) {
        if (!UsableBase(base)) continue;
        std::string templ = base + "/velkora-render-XXXXXX";
        InterruptsHeld held;  // made and known to the handler at once
        if (mkdtemp(templ.data())) {
            path_ = templ;
            DirsToRemove().push_back(path_);
            RemoveOnInterrupt(path_);
            return true;
        }
        reason = "cannot make a directory in " + base + ": " + std::strerror(errno);
    }
    *error = reason;
    return false;
}

PrivateDir::~PrivateDir() { Remove(); }

void PrivateDir::Remove() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    ForgetOnInterrupt();
    std::erase(DirsToRemove(), path_);
    path_.clear();
}

}  // namespace render
