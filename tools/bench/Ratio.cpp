/*
 * Runs two pieces of work alternately, times them on a clock that never jumps back, and turns the
 * two lists of times into medians and a quotient. Untimed warm-up calls come first, so one-off
 * costs stay out of the lists. A benchmark with its own loop can time and report without that
 * loop.
 */
#include "bench/Ratio.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace kestrapine {
namespace {

/// Shaders are compiled and caches filled in these.
constexpr int WarmUpRounds = 5;

}  // namespace

double PercentileOf(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // The index is cut down to a whole number: four values at 0.5 give index 2, the upper of the
  // middle two. With no values, `at` throws.
  return values.at(static_cast<std::size_t>(values.size() * share));
}

double Median(const std::vector<double>& values) {
  return PercentileOf(values, 0.5);
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureRatio(benchmark::State& state, const std::function<void()>& subject,
                  const std::function<void()>& baseline) {
  for (int round = 0; round < WarmUpRounds; ++round) {
    subject();
    baseline();
  }
  std::vector<double> subjectTimes, baselineTimes;
  while (state.KeepRunning()) {
    subjectTimes.push_back(MillisecondsOf(subject));
    baselineTimes.push_back(MillisecondsOf(baseline));
  }
  ReportRatio(state, subjectTimes, baselineTimes);
}

void ReportRatio(benchmark::State& state, const std::vector<double>& subjectTimes,
                 const std::vector<double>& baselineTimes, const std::string& counterPrefix) {
  state.counters[counterPrefix + "ms"] = Median(subjectTimes);
  state.counters[counterPrefix + "baselineMs"] = Median(baselineTimes);
  state.counters[counterPrefix + "ratio"] = Median(subjectTimes) / Median(baselineTimes);
}

}  // namespace kestrapine
