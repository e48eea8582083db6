// file_filter.cpp — reading the filter list and matching names against it.
#include "commdlg/file_filter.h"

#include <fnmatch.h>

#include <cstring>
#include <string_view>

namespace plat {
namespace {

constexpr char kAllFiles[] = "*.*";

std::vector<std::string> SplitPatterns(std::string_view text) {
    std::vector<std::string> patterns;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view one = text.substr(0, end);
        if (size_t first = one.find_first_not_of(' '); first != std::string_view::npos) {
            one = one.substr(first, one.find_last_not_of(' ') - first + 1);
            patterns.emplace_back(one);
        }
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return patterns;
}

std::vector<FileFilter> ReadFilters(LPCSTR list) {
    std::vector<FileFilter> filters;
    while (list && *list) {
        FileFilter f;
        f.description = list;
        list += std::strlen(list) + 1;
        // A description without a pattern ends the list: its NUL may be the last one.
        if (!*list) break;
        f.patterns = SplitPatterns(list);
        list += std::strlen(list) + 1;
        filters.push_back(std::move(f));
    }
    return filters;
}

}  // namespace

bool FileFilter::Matches(const std::string& name) const {
    for (const std::string& pattern : patterns) {
        // "*.*" means every file on Windows, also one without a dot.
        if (pattern == kAllFiles || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    }
    return false;
}

FileFilter SelectFilter(LPCSTR list, DWORD index) {
    std::vector<FileFilter> filters = ReadFilters(list);
    if (filters.empty()) return FileFilter{"All Files (*.*)", {kAllFiles}};
    return index >= 1 && index <= filters.size() ? filters[index - 1] : filters.front();
}

}  // namespace plat
