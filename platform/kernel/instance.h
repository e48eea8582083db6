// instance.h — the program's instance for the process entry.
#pragma once

#include "win16/types.h"

namespace plat {

// Takes the instance of this run: the lock file "velkora.lock" in the
// Windows directory, held (flock) for the life of the process. When another
// live run holds it, *hPrevInstance is a non-zero handle, else 0; a run that
// was killed leaves the lock free again. In a Windows directory the user may
// not write, an existing lock file is locked all the same, and without one
// the run goes on unguarded (saying so on standard error). False, with a
// message on standard error, when the directory cannot be made or the lock
// file cannot be opened or locked for another reason.
bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance);

}  // namespace plat
