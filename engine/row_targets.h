// row_targets.h — the instruction sets the row functions' fast paths are
// built for, and which of them runs. The engine takes the best one this
// processor has; tests run the rows on each in turn.
#pragma once

#include <string>
#include <vector>

namespace stereo {

struct RowTarget {
    const char* name;  // "AVX2", "SSE4", ..., "scalar": the per-pixel loops
    bool runs;         // this processor has every instruction its code may use
};

// Best first, "scalar" last; only those this build has.
const std::vector<RowTarget>& RowTargets();

// The row functions take the named target's code from now on; false, and
// nothing changed, when it is not built or does not run here.
bool UseRowTarget(const std::string& name);
// Back to the best that runs here.
void UseBestRowTarget();

}  // namespace stereo
