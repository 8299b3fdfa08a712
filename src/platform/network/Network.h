#pragma once

#include <atomic>

namespace kestrapine::platform {

/// Whether the device has a network. Any thread may ask.
class Network {
 public:
  static bool IsReachable() { return isReachable; }
  static void SetReachable(bool reachable) { isReachable = reachable; }

 private:
  static inline std::atomic<bool> isReachable = true;
};

}  // namespace kestrapine::platform
