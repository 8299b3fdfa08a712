#include "bench/ProcessUsage.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace kestrapine {

double ProcessUsage::ProcessorMilliseconds() {
  return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}

// Not from getrusage, which carries over the peak of the process that forked this one.
double ProcessUsage::PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("The system does not tell the peak memory");
}

}  // namespace kestrapine
