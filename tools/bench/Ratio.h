#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kestrapine {

/// `share` is below 1.
double PercentileOf(std::vector<double> values, double share);
double Median(const std::vector<double>& values);

/// Times the two in turn, so that whatever else loads the machine weighs on both alike. Reports the median
/// milliseconds of each, as "ms" and "baselineMs", and the first over the second as "ratio".
void MeasureRatio(benchmark::State& state, const std::function<void()>& subject,
                  const std::function<void()>& baseline);

/// The same for a benchmark that has to take the times itself.
double MillisecondsOf(const std::function<void()>& work);
void ReportRatio(benchmark::State& state, const std::vector<double>& subjectTimes,
                 const std::vector<double>& baselineTimes, const std::string& counterPrefix = "");

}  // namespace kestrapine
