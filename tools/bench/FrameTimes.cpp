/*
 * Collects clock and processor times side by side, one entry in each list for a timed frame, and
 * compares them with those of a baseline.
 */
#include "bench/FrameTimes.h"

#include "bench/ProcessUsage.h"
#include "bench/Ratio.h"

namespace kestrapine {

void FrameTimes::Time(const std::function<void()>& frame) {
  // Read outside the clocked part, so that the reading does not count towards the clock time.
  const double before = ProcessUsage::ProcessorMilliseconds();
  clock.push_back(MillisecondsOf(frame));
  processor.push_back(ProcessUsage::ProcessorMilliseconds() - before);
}

void FrameTimes::Add(const FrameTimes& more) {
  clock.insert(clock.end(), more.clock.begin(), more.clock.end());
  processor.insert(processor.end(), more.processor.begin(), more.processor.end());
}

FrameTimes FrameTimes::Percentile(double share) const {
  // Each list is ranked by itself, so the two values may stem from different frames.
  return {{PercentileOf(clock, share)}, {PercentileOf(processor, share)}};
}

void FrameTimes::ReportOver(const FrameTimes& baseline, benchmark::State& state,
                            const std::string& prefix) const {
  ReportRatio(state, clock, baseline.clock, prefix);
  state.counters[prefix + "cpuRatio"] = Median(processor) / Median(baseline.processor);
}

}  // namespace kestrapine
