#pragma once
// The console report of a benchmark program, keeping every run's wall and CPU time so
// that the program can print ratios of medians at the end. With repetitions, each run
// counts; when only aggregates are reported, their median does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            const std::string& args = run.run_name.args;
            Times& times = _runs[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
            if (run.run_type == Run::RT_Iteration) {
                times.wall.push_back(run.GetAdjustedRealTime());
                times.cpu.push_back(run.GetAdjustedCPUTime());
            } else if (run.aggregate_name == "median") {
                times.wall = {run.GetAdjustedRealTime()};
                times.cpu = {run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median wall and CPU times of a benchmark ("name" or "name/arg"), when it ran.
    std::optional<std::pair<double, double>> Medians(const std::string& name) const {
        auto found = _runs.find(name);
        if (found == _runs.end() || found->second.wall.empty()) return std::nullopt;
        return std::make_pair(Median(found->second.wall), Median(found->second.cpu));
    }

private:
    struct Times {
        std::vector<double> wall, cpu;
    };
    static double Median(std::vector<double> times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
    std::map<std::string, Times> _runs;
};
