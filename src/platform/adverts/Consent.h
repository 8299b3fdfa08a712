#pragma once

#include <string>

namespace kestrapine::platform {

/// What the player allows adverts to know.
class Consent {
 public:
  enum class State { Unknown = 0, Personalised = 1, NonPersonalised = 2 };

  /// Nobody is asked, so adverts are not personalised, unless `debugState` is another state's value.
  static void Start(const std::string& unitId, int debugState);
  static State GetState() { return state; }

 private:
  static inline State state = State::Unknown;
};

}  // namespace kestrapine::platform
