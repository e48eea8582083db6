// kernel_test_dir.h — shared steps of the KERNEL tests: a Windows directory
// of the test's own, and running a piece of a test in a child process.
#pragma once

#include <functional>
#include <string>

namespace vtest {

// A fresh directory, made the Windows directory through VELKORA_WINDIR.
std::string UseTempWindowsDir();

// Runs body in a forked child and returns its exit status (128 + signal when
// killed). Unprivileged children give up every capability first, so that a
// run as root still meets file permissions.
enum class Privileges { Kept, Dropped };
int RunInChild(const std::function<int()>& body, Privileges privileges = Privileges::Kept);

}  // namespace vtest
