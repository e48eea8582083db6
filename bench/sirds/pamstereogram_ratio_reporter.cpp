// pamstereogram_ratio_reporter.cpp — ratios of wall times to pamstereogram's.
#include "pamstereogram_ratio_reporter.h"

#include <cstdio>

namespace sbench {

// Passes every batch of runs on to the console reporter while keeping each median wall time under
// its function name. Finalize then prints those times in first-seen order as multiples of the
// kBaseline median.
void PamstereogramRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
        std::string name = run.run_name.function_name;
        // Must come before the assignment below, which creates the key and would leave order_
        // empty.
        if (!msPerRun_.count(name)) order_.push_back(name);
        msPerRun_[name] = run.GetAdjustedRealTime();
    }
}

void PamstereogramRatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    auto baseline = msPerRun_.find(kBaseline);
    if (baseline == msPerRun_.end() || baseline->second <= 0) {
        std::printf("no %s baseline (is netpbm installed?)\n", kBaseline);
        return;
    }
    std::printf("\n%-44s %12s %14s\n", "median wall time of", "ms", "x pamstereogram");
    for (const std::string& name : order_)
        std::printf("%-44s %12.2f %14.2f\n", name.c_str(), msPerRun_[name], msPerRun_[name] / baseline->second);
}

}  // namespace sbench
