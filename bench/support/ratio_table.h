// ratio_table.h — the table every benchmark program prints: each figure
// beside the baseline measured in the same run, and the ratio of the two.
//
// Every benchmark repeats itself (Repeated below), so the table takes the
// median of the repetitions, with their min and max, whatever order the
// repetitions ran in (--benchmark_enable_random_interleaving too). With
// --table only the table is printed: the header line "measure ...", a line
// per ratio, and lines starting "note:" (bench/run.sh joins the programs'
// tables into one).
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

// A figure: a benchmark's real time, or one of its counters. A benchmark
// whose arguments tell it apart from others of its name is named with them,
// "name/arg".
struct Source {
    std::string benchmark;
    std::string counter;  // empty: the real time
};

struct Ratio {
    std::string measure;  // what the row is about
    Source figure;
    Source baseline;
    std::string unit;           // "ms", "us", "ns/row", "MB", "bytes", ...
    std::string baselineName;   // how the table names the baseline
    double counterScale = 1;    // counters in the unit (1e9 for a counter of seconds shown in ns)
};

// Median, min and max over the repetitions.
void Repeated(benchmark::internal::Benchmark* b, int repetitions);

class RatioTableReporter : public benchmark::ConsoleReporter {
public:
    RatioTableReporter(std::vector<Ratio> ratios, std::vector<std::string> notes, bool tableOnly);
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figure {
        double median = 0, min = 0, max = 0;
    };
    double Value(const Run& run, const std::string& counter, const Ratio& ratio) const;
    const Figure* Find(const Source& source) const;

    std::vector<Ratio> ratios_;
    std::vector<std::string> notes_;
    bool tableOnly_;
    std::map<std::string, Figure> figures_;  // by benchmark name and counter
    std::set<std::string> printed_;          // measures already in a table
};

// Takes --table out of the arguments before the library sees them.
bool TakeTableFlag(int* argc, char** argv);

// Initializes the library, runs every benchmark registered (through run,
// which may set up a platform around them) and prints the table.
using Runner = std::function<void(benchmark::BenchmarkReporter* reporter)>;
int RunWithTable(int argc, char** argv, std::vector<Ratio> ratios, std::vector<std::string> notes = {},
                 const Runner& run = [](benchmark::BenchmarkReporter* r) { benchmark::RunSpecifiedBenchmarks(r); });

}  // namespace bench
