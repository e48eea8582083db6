// directory_listing.h — what the open-file dialog lists of a directory: the
// regular files that the filter admits and the sub-directories, each sorted
// without regard to case. Hidden entries (names starting with a dot) are
// left out, as file managers do.
#pragma once

#include <string>
#include <vector>

#include "commdlg/file_filter.h"

namespace plat {

struct DirectoryListing {
    std::vector<std::string> files;
    std::vector<std::string> directories;
};

// False when the directory cannot be read.
[[nodiscard]] bool ListDirectory(const std::string& dir, const FileFilter& filter, DirectoryListing* out);

// Names in the order the lists show them: without regard to case, then by byte.
void SortNames(std::vector<std::string>& names);

}  // namespace plat
