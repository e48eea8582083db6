// installed_tree.cpp — running cmake --install.
#include "installed_tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "run_program.h"

namespace vtest {

// Open to all, like /usr: the XScreenSaver test runs the installed hack as another user.
InstalledTree::InstalledTree() : prefix_(harness::MakeTempDir() + "/prefix") {
    harness::RunResult r = harness::RunProgram(VELKORA_CMAKE, {"--install", VELKORA_BUILD_DIR, "--prefix", prefix_}, {}, 120);
    log_ = r.out + r.err;
    ok_ = r.status == 0 && ::chmod(std::filesystem::path(prefix_).parent_path().c_str(), 0755) == 0;
}

std::vector<std::string> InstalledTree::Files() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix_)) {
        if (!entry.is_directory()) files.push_back(std::filesystem::relative(entry.path(), prefix_).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace vtest
