#pragma once

#include "engine/core/Log.h"
#include "game/cloud/PhonePlatform.h"

namespace kestrapine {

/// iOS: sign-in only. Saving and loading do nothing, and never answer.
class GameCenterPlatform : public PhonePlatform {
 public:
  /// This platform always has a local player, signed in or not.
  bool IsAuthenticated() const override { return true; }
  void Save() override {}
  void LoadCloudData(OnLoad) override {}

 private:
  void LogFailedSignIn(const std::string& error) const override {
    Log::Warning("Failed to sign in: {}", error);
  }
};

}  // namespace kestrapine
