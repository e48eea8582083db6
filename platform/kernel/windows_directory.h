// windows_directory.h — the Windows directory of the run, where CONTROL.INI
// and the lock file live. The platform's start sets it from its settings.
#pragma once

#include <string>

namespace plat {

void SetWindowsDirectory(const std::string& path);
// Empty when none is known.
std::string WindowsDirectory();

// A file name without a directory names a file in the Windows directory.
bool NamesWindowsFile(const std::string& name);

// The path of a file name: in the Windows directory as above, else as given.
// Empty when the directory is unknown.
std::string WindowsPath(const std::string& name);

// Creates the Windows directory (and missing parents) with mode 0700, since
// the password lives there. True when it exists afterwards.
bool MakeWindowsDirectory();

}  // namespace plat
