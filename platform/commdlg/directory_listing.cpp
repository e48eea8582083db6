// directory_listing.cpp — reading a directory for the open-file dialog.
#include "commdlg/directory_listing.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plat {

void SortNames(std::vector<std::string>& names) {
    // Names that differ only in case are equal to strcasecmp, so the byte comparison decides
    // between them: "A.BMP" goes before "a.bmp". Without it their order would depend on how the
    // directory was read, as std::sort is not stable.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int folded = strcasecmp(a.c_str(), b.c_str());
        return folded != 0 ? folded < 0 : a < b;
    });
}

bool ListDirectory(const std::string& dir, const FileFilter& filter, DirectoryListing* out) {
    namespace fs = std::filesystem;
    *out = DirectoryListing{};
    std::error_code error;
    fs::directory_iterator it(dir, error), end;
    if (error) return false;
    for (; it != end; it.increment(error)) {
        if (error) return false;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Kept apart from the loop's error, so that one entry that cannot be examined, such as a
        // dangling link, is skipped and does not fail the listing.
        std::error_code statError;
        fs::file_status status = fs::status(it->path(), statError);  // links count as what they point to
        if (statError) continue;
        // The filter is asked about files only; devices and pipes land in neither list.
        if (fs::is_directory(status)) {
            out->directories.push_back(name);
        } else if (fs::is_regular_file(status) && filter.Matches(name)) {
            out->files.push_back(name);
        }
    }
    SortNames(out->files);
    SortNames(out->directories);
    return true;
}

}  // namespace plat
