// memcpy_ratio_reporter.h — the console report, followed by each row
// function's time per pixel as a multiple of copying the same rows.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ebench {

// Benchmarks named "<group>/..." are compared with the one named "<group>/memcpy".
class MemcpyRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> nsPerPixel_;  // by benchmark name, without repetition suffixes
    std::vector<std::string> order_;
};

}  // namespace ebench
