#pragma once

#include "game/cloud/PlatformBase.h"

namespace kestrapine {

/// What the two phone platforms share: signing in to the game service.
class PhonePlatform : public PlatformBase {
 public:
  void Authenticate(OnAuthenticated callback) override;

 protected:
  virtual void LogFailedSignIn(const std::string& error) const = 0;
};

}  // namespace kestrapine
