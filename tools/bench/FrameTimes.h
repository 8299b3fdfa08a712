#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kestrapine {

/// Frames in milliseconds, on the clock and in processor time. The second sums all threads, and is less
/// swayed by whatever else loads the machine.
struct FrameTimes {
  std::vector<double> clock;
  std::vector<double> processor;

  void Time(const std::function<void()>& frame);
  void Add(const FrameTimes& more);
  /// As a single frame; 0.5 gives the median.
  FrameTimes Percentile(double share) const;

  /// As `ReportRatio` does, and the ratio of processor times as "cpuRatio".
  void ReportOver(const FrameTimes& baseline, benchmark::State& state, const std::string& prefix = "") const;
};

}  // namespace kestrapine
