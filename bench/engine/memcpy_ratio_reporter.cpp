// memcpy_ratio_reporter.cpp — ratios of row functions to memcpy.
#include "memcpy_ratio_reporter.h"

#include <algorithm>
#include <cstdio>

#include "out_of_cache_copy.h"

namespace ebench {

// Gathers median, min and max times as the library reports them, then prints how many times longer
// each row function takes than a memcpy of equally many bytes. ReportRuns fills figures_, and
// Finalize, called once the runs are over, matches entries to baselines by rowBytes. With
// tableOnly_ set the console output is skipped, and ReportContext returns true because false would
// stop the library from running the benchmarks.
bool MemcpyRatioReporter::ReportContext(const Context& context) {
    return tableOnly_ || ConsoleReporter::ReportContext(context);
}

// Only the aggregates count: every benchmark runs with repetitions, and
// "min" and "max" are statistics of its own beside the median.
void MemcpyRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    if (!tableOnly_) ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate) continue;
        std::string name = run.run_name.function_name;
        std::string statistic = run.aggregate_name;
        if (statistic != "median" && statistic != "min" && statistic != "max") continue;
        // The three statistics arrive as separate runs; the shared name gathers them in one entry.
        Figure& figure = figures_[name];
        // Times come in the run's own unit: 2 us becomes 2 * 1e9 / 1e6 = 2000 ns.
        double ns = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        (statistic == "median" ? figure.median : statistic == "min" ? figure.min : figure.max) = ns;
        auto bytes = run.counters.find("row_bytes");
        if (bytes != run.counters.end()) figure.rowBytes = (int)bytes->second.value;
    }
}

void MemcpyRatioReporter::Finalize() {
    // Keyed by row size; the pointers stay valid because figures_ is not changed below.
    std::map<int, const Figure*> baselines;
    for (const auto& [name, figure] : figures_)
        if (name.rfind("memcpy/", 0) == 0) baselines[figure.rowBytes] = &figure;
    std::printf("\nbaseline: memcpy of the same bytes over %zu MiB, 4 x the %zu MiB last-level cache\n",
                OutOfCacheCopy::WorkingSetBytes() >> 20, LastLevelCacheBytes() >> 20);
    int nameWidth = 32;  // widened to the longest name, so the columns line up
    for (const auto& [name, figure] : figures_) nameWidth = std::max(nameWidth, static_cast<int>(name.size()));
    std::printf("%-*s %-30s %-24s %7s\n", nameWidth, "measure", "figure: ns/row median [min-max]", "baseline: ns/row",
                "ratio");
    for (const auto& [name, figure] : figures_) {
        auto baseline = baselines.find(figure.rowBytes);
        // A row function whose memcpy size was not run, for instance under a filter, gets no line.
        if (name.rfind("memcpy/", 0) == 0 || baseline == baselines.end()) continue;
        char range[64], base[64];
        std::snprintf(range, sizeof range, "%.0f [%.0f-%.0f]", figure.median, figure.min, figure.max);
        std::snprintf(base, sizeof base, "%.0f (memcpy %d B)", baseline->second->median, figure.rowBytes);
        std::printf("%-*s %-30s %-24s %6.2fx\n", nameWidth, name.c_str(), range, base,
                    figure.median / baseline->second->median);
    }
    if (!tableOnly_) ConsoleReporter::Finalize();
}

}  // namespace ebench
