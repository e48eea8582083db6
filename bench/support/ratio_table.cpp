// ratio_table.cpp — collecting the aggregates and printing the table.
#include "ratio_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {
namespace {

// Turns the repetitions of each benchmark into one table row per ratio. Repeated adds min and max
// to the library's own statistics; ReportRuns picks these and the median out of the aggregates and
// files them under benchmark and counter. Finalize joins the two sides of each ratio and prints
// those that are complete and not yet printed. RunWithTable ties this together, from the arguments
// to the library's shutdown.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// The counter is part of the key because one benchmark may supply both its time and several
// counters.
std::string Key(const std::string& benchmark, const std::string& counter) { return benchmark + "#" + counter; }

// A time in the table's unit.
double InUnit(double seconds, const std::string& unit) {
    if (unit == "ms") return seconds * 1e3;
    if (unit == "us") return seconds * 1e6;
    return seconds * 1e9;  // ns, ns/row, ...
}

std::string Number(double v) {
    char text[32];
    // Keeps about three significant digits: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23.
    std::snprintf(text, sizeof text, v >= 100 ? "%.0f" : v >= 10 ? "%.1f" : "%.2f", v);
    return text;
}

}  // namespace

void Repeated(benchmark::internal::Benchmark* b, int repetitions) {
    b->Repetitions(repetitions)->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

RatioTableReporter::RatioTableReporter(std::vector<Ratio> ratios, std::vector<std::string> notes, bool tableOnly)
    : ratios_(std::move(ratios)), notes_(std::move(notes)), tableOnly_(tableOnly) {}

bool RatioTableReporter::ReportContext(const Context& context) {
    // Table-only mode must return true here, since false tells the library not to run the
    // benchmarks.
    return tableOnly_ || ConsoleReporter::ReportContext(context);
}

double RatioTableReporter::Value(const Run& run, const std::string& counter, const Ratio& ratio) const {
    if (counter.empty()) {
        // The adjusted time is in the run's own unit, so 12 ms divided by 1000 gives 0.012 s,
        // which InUnit converts to the ratio's unit.
        const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        return InUnit(seconds, ratio.unit);
    }
    auto found = run.counters.find(counter);
    // A missing counter counts as 0; on the baseline side that keeps the row out of the table, as
    // Finalize wants a median above zero.
    return found == run.counters.end() ? 0 : found->second.value * ratio.counterScale;
}

// Only the aggregates count: "min" and "max" are statistics of their own
// beside the median.
void RatioTableReporter::ReportRuns(const std::vector<Run>& runs) {
    if (!tableOnly_) ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate) continue;
        const std::string& statistic = run.aggregate_name;
        if (statistic != "median" && statistic != "min" && statistic != "max") continue;
        const std::string& function = run.run_name.function_name;
        const std::string& args = run.run_name.args;
        for (const Ratio& ratio : ratios_) {
            for (const Source* source : {&ratio.figure, &ratio.baseline}) {
                // A source may name a whole function or one argument set: "name" matches runs with
                // any arguments, "name/4" only those whose args are "4".
                if (source->benchmark != function && source->benchmark != function + "/" + args) continue;
                // The key holds neither unit nor scale, so ratios sharing a source must agree on
                // both; otherwise the last one's conversion is what stays.
                Figure& f = figures_[Key(source->benchmark, source->counter)];
                const double v = Value(run, source->counter, ratio);
                (statistic == "median" ? f.median : statistic == "min" ? f.min : f.max) = v;
            }
        }
    }
}

const RatioTableReporter::Figure* RatioTableReporter::Find(const Source& source) const {
    // Uses find, not operator[], so that asking about a source that hasn't run doesn't create a
    // zero figure for it.
    auto found = figures_.find(Key(source.benchmark, source.counter));
    return found == figures_.end() ? nullptr : &found->second;
}

// A table of the ratios whose two sides ran (a program that runs its
// benchmarks in parts has a table after each part that completes one).
void RatioTableReporter::Finalize() {
    if (!tableOnly_) ConsoleReporter::Finalize();
    std::vector<const Ratio*> ready;
    for (const Ratio& ratio : ratios_) {
        const Figure* figure = Find(ratio.figure);
        const Figure* baseline = Find(ratio.baseline);
        // The measure text identifies a row across calls, so a later Finalize prints only ratios
        // completed since.
        if (figure && baseline && baseline->median > 0 && !printed_.count(ratio.measure)) ready.push_back(&ratio);
    }
    if (ready.empty()) return;
    struct Row {
        std::string measure, range, base;
        double ratio;
    };
    std::vector<Row> rows;
    int measureWidth = 40, rangeWidth = 30, baseWidth = 30;  // widened to the longest entry, so columns line up
    // The pointers in ready stay valid because ratios_ isn't changed after construction.
    for (const Ratio* r : ready) {
        printed_.insert(r->measure);
        const Figure* figure = Find(r->figure);
        const Figure* baseline = Find(r->baseline);
        Row row{r->measure,
                Number(figure->median) + " " + r->unit + " [" + Number(figure->min) + "-" + Number(figure->max) + "]",
                Number(baseline->median) + " " + r->unit + " (" + r->baselineName + ")", figure->median / baseline->median};
        measureWidth = std::max(measureWidth, static_cast<int>(row.measure.size()));
        rangeWidth = std::max(rangeWidth, static_cast<int>(row.range.size()));
        baseWidth = std::max(baseWidth, static_cast<int>(row.base.size()));
        rows.push_back(std::move(row));
    }
    std::printf("%-*s %-*s %-*s %7s\n", measureWidth, "measure", rangeWidth, "figure: median [min-max]", baseWidth,
                "baseline: median", "ratio");
    for (const Row& row : rows)
        std::printf("%-*s %-*s %-*s %6.2fx\n", measureWidth, row.measure.c_str(), rangeWidth, row.range.c_str(),
                    baseWidth, row.base.c_str(), row.ratio);
    for (const std::string& note : notes_) std::printf("note: %s\n", note.c_str());
    std::fflush(stdout);
}

bool TakeTableFlag(int* argc, char** argv) {
    bool found = false;
    // Starts at 1 to keep the program name; the other arguments slide down over each --table, in
    // their order.
    int kept = 1;
    for (int i = 1; i < *argc; i++) {
        if (std::strcmp(argv[i], "--table") == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return found;
}

int RunWithTable(int argc, char** argv, std::vector<Ratio> ratios, std::vector<std::string> notes, const Runner& run) {
    // Has to run before the check for unrecognized arguments, which would reject --table and end
    // the program with status 1.
    const bool tableOnly = TakeTableFlag(&argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioTableReporter reporter(std::move(ratios), std::move(notes), tableOnly);
    run(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
