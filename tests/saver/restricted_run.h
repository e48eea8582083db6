// restricted_run.h — runs of the saver under conditions a user's machine may
// impose: a Windows directory it may not write, a disk that is full, a run
// that is killed while it holds its instance lock.
#pragma once

#include <string>
#include <vector>

#include "saver_run.h"

namespace vtest {

// Runs the saver through /bin/sh with prelude before it (shell commands that
// set limits or change the user), the run's script and settings as
// SaverRun::Run gives them.
harness::RunResult RunAfterPrelude(SaverRun& run, const std::string& prelude, const std::vector<std::string>& args);

// Runs the saver with its Windows directory read-only for it: as root, whom
// permissions do not stop, through setpriv as the user nobody; otherwise with
// the directory's write permission taken away. The event log goes to a
// writable directory of its own. False in *possible when neither can be done.
harness::RunResult RunWithReadOnlyWindowsDirectory(SaverRun& run, const std::vector<std::string>& args, bool* possible);

// Runs the saver with files limited to limitBytes (rounded down to 512-byte
// blocks), as on a full disk: a write past the limit fails (SIGXFSZ ignored).
harness::RunResult RunWithFileSizeLimit(SaverRun& run, long limitBytes, const std::vector<std::string>& args);

// Whether some process holds the lock on the file at path.
bool IsLockHeld(const std::string& path);

// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& dir);

}  // namespace vtest
