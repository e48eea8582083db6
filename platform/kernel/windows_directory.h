// windows_directory.h — the Windows directory of the run, where CONTROL.INI
// and the lock file live. The platform's start sets it from its settings.
//
// The password lives there, so the directory must be the user's alone: it is
// opened once, checked (a directory, the user's own, that no one else may
// write), and its files are then opened through it without following
// symbolic links, so that nobody can point them elsewhere.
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

// The Windows directory, opened and checked; the descriptor stays open for
// the run. When it does not exist, make creates it (mode 0700, with missing
// parents); without make that gives -1 with errno ENOENT. -1 with the
// reason, a sentence naming the directory, in *problem when it cannot be used.
int WindowsDirectoryFd(bool make, std::string* problem);

}  // namespace plat
