// instance.h — the program's instance for the process entry.
#pragma once

#include <string>

#include "win16/types.h"

namespace plat {

// Where the run keeps its lock: the file name in directory (the user's
// runtime directory), or in the Windows directory when directory is empty.
// The name is "velkora.lock" unless the run is one of several that each show
// the saver in a window of their own.
void SetInstanceLock(const std::string& directory, const std::string& name);

// Takes the instance of this run: the lock file (SetInstanceLock), held
// (flock) for the life of the process. When another live run holds it, *hPrevInstance is a non-zero handle, else 0; a run that
// was killed leaves the lock free again. In a Windows directory the user may
// not write, an existing lock file is locked all the same, and without one
// the run goes on unguarded (saying so on standard error). The lock file is
// never opened through a symbolic link. False, with a message on standard
// error, when the Windows directory is not the user's alone
// (windows_directory.h), when the directory cannot be made, or when the lock
// file cannot be opened or locked for another reason.
bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance);

}  // namespace plat
