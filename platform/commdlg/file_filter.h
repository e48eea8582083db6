// file_filter.h — the filter of the open-file dialog: a description shown to
// the user and the name patterns it lists ("BitMaps(*.BMP)" / "*.BMP").
#pragma once

#include <string>
#include <vector>

#include "win16/types.h"

namespace plat {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;  // "*.BMP"; several are given as "*.BMP;*.DIB"

    // Names match without regard to case, as file names do on Windows.
    bool Matches(const std::string& name) const;
};

// Entry index (from 1) of a list of NUL-terminated description and pattern
// pairs ended by an empty string. The first entry for an index out of range,
// every file for no list at all.
FileFilter SelectFilter(LPCSTR list, DWORD index);

}  // namespace plat
