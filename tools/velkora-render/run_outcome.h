// run_outcome.h — how a run of velkora-render ends: done, or an exit status
// with the one line that says why.
#pragma once

#include <string>

namespace render {

constexpr int kFailed = 1;    // the output could not be made or written
constexpr int kBadInput = 2;  // bad options, or an input that cannot be read or used

struct RunOutcome {
    int status = 0;  // 0, or the exit status to end with
    std::string error;
};

}  // namespace render
