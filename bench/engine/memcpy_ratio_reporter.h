// memcpy_ratio_reporter.h — the engine benchmark's table: each row
// function's time per row (median of the repetitions, with min and max)
// beside a memcpy of the same bytes out of cache, and the ratio of the two.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ebench {

// Every benchmark sets the counter "row_bytes"; those named "memcpy/..." are
// the baselines, and every other benchmark is set against the baseline of
// its row_bytes. The table is in the order of the names, whatever order the
// runs came in. With `tableOnly` the per-run console lines are left out.
class MemcpyRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit MemcpyRatioReporter(bool tableOnly) : tableOnly_(tableOnly) {}
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        double median = 0, min = 0, max = 0;  // ns per row
        int rowBytes = 0;
    };
    bool tableOnly_;
    std::map<std::string, Figure> figures_;  // by benchmark name, in the table's order
};

}  // namespace ebench
