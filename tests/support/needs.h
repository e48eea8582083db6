// needs.h — a test that needs something this machine may lack (a program, a
// permission). Without it the test is skipped, saying what is missing; where
// every test must run (VELKORA_REQUIRE_ALL=1, set by scripts/test.sh for CI)
// it fails instead, so that a missing install step cannot pass unseen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine.h"

namespace vtest {

// "a, b and c": the names joined for a message.
inline std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

}  // namespace vtest

// Skips, or fails under VELKORA_REQUIRE_ALL=1, when condition is false;
// `missing` says what is missing. For the test body or SetUp.
#define VTEST_NEEDS(condition, missing)                                                                          \
    do {                                                                                                         \
        if (!(condition)) {                                                                                      \
            if (harness::RequireAll())                                                                           \
                GTEST_FAIL() << "missing " << (missing) << "; every test must run here (VELKORA_REQUIRE_ALL=1)"; \
            GTEST_SKIP() << "missing " << (missing);                                                             \
        }                                                                                                        \
    } while (0)

// The programs, found on PATH.
#define VTEST_NEEDS_PROGRAMS(...)                                                              \
    do {                                                                                       \
        const std::vector<std::string> vtestMissing = harness::MissingPrograms({__VA_ARGS__}); \
        VTEST_NEEDS(vtestMissing.empty(), vtest::Listed(vtestMissing) + " (not on PATH)");     \
    } while (0)
