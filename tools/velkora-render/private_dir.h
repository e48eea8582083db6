// private_dir.h — the run's own Windows directory: made with mkdtemp (0700),
// removed with everything in it when done, also by exit() and on an
// interrupt.
#pragma once

#include <string>

namespace render {

class PrivateDir {
public:
    PrivateDir() = default;
    ~PrivateDir();
    PrivateDir(const PrivateDir&) = delete;
    PrivateDir& operator=(const PrivateDir&) = delete;

    // False with a one-line reason when no directory can be made.
    bool Make(std::string* error);
    // Removes it with what it holds, before the end of the program.
    void Remove();
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace render
