/*
 * Reports frame times, rendering counts, object counts, errors and memory in one answer. Frame
 * times are taken from the driver and sorted before the percentiles are read from them.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "drive/Command.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scenes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace kestrapine::drive {
namespace {

double Rounded(double value) {
  return std::round(value * 1000) / 1000;
}

// Picks a measured value by nearest rank, without interpolating. The list must be in ascending
// order and the share above 0, or the index falls below the start. With 200 times, 0.99 gives
// index 198 - 1 = 197, and 1 gives the last.
double Percentile(const std::vector<double>& sorted, double share) {
  return sorted.empty() ? 0 : Rounded(sorted[std::ceil(share * sorted.size()) - 1]);
}

double ResidentMegabytes() {
  long pages = 0;
  long residentPages = 0;
  // The second field is the resident size in pages; the first is read only to get past it. With
  // pages of 4096 bytes, 25600 of them make 100. If the file can't be read, the result is 0.
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return Rounded(residentPages * sysconf(_SC_PAGESIZE) / double{1 << 20});
}

// Counts the errors since the previous call by remembering the last total. Totals of 5 and then 8
// give 5 and then 3, so a second caller would take errors away from "stats".
int TakeErrorCount() {
  static int reported = 0;
  const int total = Log::Count(Log::Level::Error);
  return total - std::exchange(reported, total);
}

const Command stats("stats", [](Call& call) {
  auto [times, drawn] = call.driver.TakeFrames();
  std::sort(times.begin(), times.end());
  call.answer.update({{"frames", times.size()},
                      {"drawnFrames", drawn},
                      {"medianMs", Percentile(times, 0.5)},
                      {"p99Ms", Percentile(times, 0.99)},
                      {"maxMs", Percentile(times, 1)},
                      {"errors", TakeErrorCount()},
                      {"scene", Scenes::Root().name},
                      {"drawCalls", Renderer::Statistics().drawCalls},
                      {"triangles", Renderer::Statistics().triangles},
                      {"nodes", Node::Count()},
                      {"textures", Texture::Count()},
                      {"rssMb", ResidentMegabytes()}});
});

}  // namespace
}  // namespace kestrapine::drive
