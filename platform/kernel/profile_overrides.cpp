// profile_overrides.cpp — the run's overrides of profile settings.
#include "kernel/profile_overrides.h"

#include <algorithm>

#include "kernel/profile_text.h"
#include "kernel/windows_directory.h"

namespace plat {
namespace {

std::vector<ProfileOverride>& Current() {
    static std::vector<ProfileOverride> overrides;
    return overrides;
}

}  // namespace

bool SetProfileOverrides(const std::vector<ProfileOverride>& overrides) {
    const bool writable = std::all_of(overrides.begin(), overrides.end(), [](const ProfileOverride& o) {
        return !o.file.empty() && IsWritableProfileEntry(o.section, o.key, o.value);
    });
    Current() = writable ? overrides : std::vector<ProfileOverride>{};
    return writable;
}

// The same file may be named with and without the Windows directory.
void ApplyProfileOverrides(std::string_view file, std::string& text) {
    if (Current().empty()) return;
    const std::string path = WindowsPath(std::string(file));
    for (const ProfileOverride& o : Current()) {
        if (WindowsPath(o.file) == path) SetProfileValue(text, o.section, o.key, o.value);
    }
}

}  // namespace plat
