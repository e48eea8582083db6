// typed_name.cpp — from a typed name to a directory to show or a file to choose.
#include "commdlg/typed_name.h"

#include <strings.h>

#include <filesystem>
#include <system_error>

#include "commdlg/directory_listing.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using Kind = TypedName::Kind;

fs::file_status StatusOf(const fs::path& p) {
    std::error_code error;
    return fs::status(p, error);  // not_found or unknown on error
}

// "picture" has no extension; "picture.bmp" and "a.b.c" have; a dot that
// starts a name does not count.
bool HasExtension(const fs::path& p) {
    std::string name = p.filename().string();
    size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > 0;
}

// name + "." + extension, the file of that name in any letter case when only
// such a one exists (Linux names are case-sensitive, Windows ones are not).
fs::path WithExtension(const fs::path& p, const std::string& extension) {
    fs::path exact = p.parent_path() / (p.filename().string() + "." + extension);
    if (fs::exists(StatusOf(exact))) return exact;
    std::error_code error;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(p.parent_path(), error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (strcasecmp(name.c_str(), exact.filename().c_str()) == 0 && fs::is_regular_file(StatusOf(it->path())))
            matches.push_back(name);
    }
    if (matches.empty()) return exact;
    SortNames(matches);
    return p.parent_path() / matches.front();
}

std::string TrimmedExtension(std::string extension) {
    while (!extension.empty() && extension.front() == '.') extension.erase(extension.begin());
    return extension;
}

}  // namespace

std::string FullPathOf(const std::string& dir, const std::string& name) {
    std::string text = (fs::path(dir) / name).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

TypedName ResolveTypedName(const std::string& dir, const std::string& typed, const TypedNameRules& rules) {
    // Blanks around a name are not part of it, as on Windows.
    size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return TypedName{Kind::Empty, ""};
    fs::path p = FullPathOf(dir, typed.substr(first, typed.find_last_not_of(' ') - first + 1));
    if (fs::is_directory(StatusOf(p))) return TypedName{Kind::Directory, p.string()};
    if (!fs::is_directory(StatusOf(p.parent_path())) && rules.pathMustExist)
        return TypedName{Kind::NoSuchPath, p.parent_path().string()};
    std::string extension = TrimmedExtension(rules.defaultExtension);
    if (!HasExtension(p) && !extension.empty()) p = WithExtension(p, extension);
    fs::file_status status = StatusOf(p);
    if (fs::exists(status) && !fs::is_regular_file(status)) return TypedName{Kind::NotAFile, p.string()};
    if (!fs::exists(status) && rules.fileMustExist) return TypedName{Kind::NoSuchFile, p.string()};
    if (p.string().size() > rules.maxLength) return TypedName{Kind::TooLong, p.string()};
    return TypedName{Kind::File, p.string()};
}

}  // namespace plat
