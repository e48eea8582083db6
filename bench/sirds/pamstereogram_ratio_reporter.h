// pamstereogram_ratio_reporter.h — the console report, followed by each
// benchmark's median wall time as a multiple of pamstereogram's.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace sbench {

// The baseline is the benchmark named kBaseline.
inline constexpr const char* kBaseline = "pamstereogram/-color";

class PamstereogramRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> msPerRun_;  // by benchmark name: the median of its repetitions
    std::vector<std::string> order_;
};

}  // namespace sbench
