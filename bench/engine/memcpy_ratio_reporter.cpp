// memcpy_ratio_reporter.cpp — ratios of row functions to memcpy.
#include "memcpy_ratio_reporter.h"

#include <cstdio>

namespace ebench {

void MemcpyRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark.
    for (const Run& run : runs) {
        auto counter = run.counters.find("ns_per_pixel");
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((run.run_type != Run::RT_Iteration && !median) || counter == run.counters.end()) continue;
        std::string name = run.run_name.function_name;
        if (!nsPerPixel_.count(name)) order_.push_back(name);
        nsPerPixel_[name] = counter->second.value * 1e9;
    }
}

void MemcpyRatioReporter::Finalize() {
    std::printf("\n%-40s %12s %12s\n", "row function", "ns/pixel", "x memcpy");
    for (const std::string& name : order_) {
        std::string group = name.substr(0, name.find('/'));
        auto baseline = nsPerPixel_.find(group + "/memcpy");
        if (baseline == nsPerPixel_.end() || baseline->first == name) continue;
        std::printf("%-40s %12.3f %12.1f\n", name.c_str(), nsPerPixel_[name], nsPerPixel_[name] / baseline->second);
    }
    ConsoleReporter::Finalize();
}

}  // namespace ebench
