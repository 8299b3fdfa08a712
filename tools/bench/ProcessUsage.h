#pragma once

/// What this process has used since it started, all its threads together.
namespace kestrapine::ProcessUsage {

double ProcessorMilliseconds();
/// Resident memory, shared libraries and the software rasteriser's pictures included.
double PeakMegabytes();

}  // namespace kestrapine::ProcessUsage
