// instance.h — the program's instance for the process entry.
#pragma once

#include "win16/types.h"

namespace plat {

// Takes the instance of this run: the lock file "velkora.lock" in the
// Windows directory, held (flock) for the life of the process. When another
// live run holds it, *hPrevInstance is a non-zero handle, else 0; a run that
// was killed leaves the lock free again. False, with a message on standard
// error, when the lock file cannot be made or locked at all.
bool StartInstance(HINSTANCE* hInstance, HINSTANCE* hPrevInstance);

}  // namespace plat
