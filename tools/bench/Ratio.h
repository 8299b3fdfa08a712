#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace kestrapine {

/// Times the two in turn, so that whatever else loads the machine weighs on both alike. Reports the median
/// milliseconds of each, as "ms" and "baselineMs", and the first over the second as "ratio".
void MeasureRatio(benchmark::State& state, const std::function<void()>& subject,
                  const std::function<void()>& baseline);

}  // namespace kestrapine
