// installed_tree.h — this build installed with `cmake --install` into a
// fresh prefix of the test's own, as a user or a packager would.
#pragma once

#include <string>
#include <vector>

namespace vtest {

class InstalledTree {
public:
    // Installs; Ok() says whether it worked, Log() what cmake said.
    InstalledTree();

    bool Ok() const { return ok_; }
    const std::string& Log() const { return log_; }
    const std::string& Prefix() const { return prefix_; }
    std::string Path(const std::string& relative) const { return prefix_ + "/" + relative; }
    // Every file below the prefix, relative to it, sorted.
    std::vector<std::string> Files() const;

private:
    std::string prefix_;
    std::string log_;
    bool ok_ = false;
};

}  // namespace vtest
