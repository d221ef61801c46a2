#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Prints as the console does, and keeps the median of each benchmark's repetitions, so the aims
// are computed from medians also when only aggregates are reported. On a shared machine the CPU
// time is what the work itself costs; drawing, which waits on the GPU, is timed on the wall clock.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  enum class Clock { Real, Cpu };

  explicit MedianReporter(Clock clock) : _clock(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;
      _medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] =
          _clock == Clock::Real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    }
  }

  // The median of "function" or "function/args"; -1 when it did not run.
  double Median(const std::string& name) const {
    auto found = _medians.find(name);
    return found == _medians.end() ? -1.0 : found->second;
  }

 private:
  Clock _clock;
  std::map<std::string, double> _medians;
};
