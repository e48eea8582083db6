// profile_overrides.h — settings a run is given on top of its profiles: they
// read as if the file held them, and no write ever stores them, so a run can
// be started with other settings without touching the user's file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ProfileOverride {
    std::string file;  // as the program names it ("CONTROL.INI")
    std::string section;
    std::string key;
    std::string value;
};

// Replaces the run's overrides. An entry that could not be written to a file
// (a line break in it, a name that would end early) is not taken: false.
bool SetProfileOverrides(const std::vector<ProfileOverride>& overrides);

// The text of the profile file as it reads with the overrides of that file
// applied, later ones winning.
void ApplyProfileOverrides(std::string_view file, std::string& text);

}  // namespace plat
