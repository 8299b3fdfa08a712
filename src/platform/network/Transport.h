#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "server/Message.h"

namespace kestrapine::platform {

using Moment = std::chrono::system_clock::time_point;

/// A request fails when it has had no answer for this long.
inline constexpr std::chrono::seconds RequestTimeout(10);

/// The codes of failures that had no answer, apart from those that callers give their own failures. A
/// failure with an answer bears its status.
namespace NoAnswer {
/// Nothing reached the back end.
inline constexpr int Unreachable = -10;
inline constexpr int TimedOut = -11;
}  // namespace NoAnswer

struct Reply {
  int status = 0;
  std::string body;
  /// The back end's clock, when it told it.
  std::optional<Moment> date;
};

/// One request on its way.
struct Parcel {
  server::Request request;
  /// The device's clock when the request was made.
  Moment madeAt;
  /// Set from any thread once nobody waits for the answer.
  std::atomic<bool> isAbandoned = false;
};

/// A way to the back end. It is used by one worker thread, which it blocks.
class Transport {
 public:
  virtual ~Transport() = default;

  /// Fails, or throws, only when there is no answer at all.
  virtual Result<Reply> Deliver(const Parcel& parcel) = 0;
};

}  // namespace kestrapine::platform
