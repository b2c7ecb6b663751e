#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv::bench {

// Prints the usual console table, and afterwards how many times slower each named
// benchmark ran than the one it is paired with: a ratio is stable across machines
// where absolute times are not.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void Pair(std::string label, std::string fast, std::string slow) {
        pairs_.push_back({std::move(label), std::move(fast), std::move(slow)});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // Seconds per iteration: the runs' display units differ.
            if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\n%-28s %s\n", "pair", "times slower");
        for (const auto& pair : pairs_) {
            const auto fast = times_.find(pair.fast);
            const auto slow = times_.find(pair.slow);
            if (fast == times_.end() || slow == times_.end() || fast->second <= 0) {
                continue;
            }
            std::printf("%-28s %.0f  (%s against %s)\n", pair.label.c_str(),
                        slow->second / fast->second, pair.slow.c_str(), pair.fast.c_str());
        }
    }

private:
    struct NamedPair {
        std::string label, fast, slow;
    };
    std::vector<NamedPair> pairs_;
    std::map<std::string, double> times_;
};

// The end of a benchmark program's main: runs the registered benchmarks
// through the reporter and prints its ratios; 1 on an unknown argument.
inline int RunAndPrintRatios(int& argc, char** argv, RatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace kv::bench
