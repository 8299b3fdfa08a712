#pragma once

#include <functional>

namespace kestrapine {

class MainThread {
 public:
  /// From any thread: runs the work on the main thread at the start of the next frame.
  static void Post(std::function<void()> work);

  static void RunPosted();
};

}  // namespace kestrapine
