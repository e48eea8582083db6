// typed_name.h — what a name typed into the open-file dialog stands for.
// A name counts from the dialog's directory unless it starts with "/"; "."
// and ".." are taken lexically; nothing else in it is interpreted (no "~",
// no variables, no patterns).
#pragma once

#include <cstddef>
#include <string>

namespace plat {

struct TypedNameRules {
    std::string defaultExtension;  // "BMP": added after a dot to a name without an extension
    bool pathMustExist = false;
    bool fileMustExist = false;
    size_t maxLength = 0;  // of the full path, in characters
};

struct TypedName {
    enum class Kind {
        Empty,        // nothing typed
        Directory,    // an existing directory: the dialog goes there
        File,         // a file that may be chosen; path is its full path
        NoSuchPath,   // the directory does not exist (pathMustExist)
        NoSuchFile,   // the file does not exist (fileMustExist)
        NotAFile,     // it exists but is no regular file (a device, a pipe)
        TooLong,      // the full path has more than maxLength characters
    };
    Kind kind = Kind::Empty;
    std::string path;  // absolute and normalised
};

// name taken from dir: absolute, lexically normal, no trailing "/".
std::string FullPathOf(const std::string& dir, const std::string& name);

TypedName ResolveTypedName(const std::string& dir, const std::string& typed, const TypedNameRules& rules);

}  // namespace plat
