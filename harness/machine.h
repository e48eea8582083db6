// machine.h — what this machine offers the tests and benchmarks: programs on
// PATH, and whether every test must run here.
#pragma once

#include <string>
#include <vector>

namespace harness {

// The program of that name on PATH, or "" when there is none.
std::string FindProgram(const std::string& name);

// Those of names that are not on PATH.
std::vector<std::string> MissingPrograms(const std::vector<std::string>& names);

// Whether every test must run (VELKORA_REQUIRE_ALL=1, as the test script and
// CI set it): a test that lacks what it needs then fails instead of skipping.
bool RequireAll();

}  // namespace harness
