// windows_directory.h — where the Windows directory is on this machine:
// $VELKORA_WINDIR, else $XDG_CONFIG_HOME/velkora, else ~/.config/velkora.
#pragma once

#include <string>

namespace plat {

// Empty when not even a home directory is known.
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
