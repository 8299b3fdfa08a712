#pragma once

#include "game/cloud/PhonePlatform.h"

namespace kestrapine {

/// Android: the cloud save is a saved game of the game service.
class GooglePlayPlatform : public PhonePlatform {
 public:
  static constexpr const char* AutoSaveName = "Autosaved";

  bool IsAuthenticated() const override;
  void SignOut() override;
  void CheckSave() override { Save(); }
  /// Does nothing while the player is not signed in.
  void Save() override;
  /// Lets the player choose the slot first.
  void LoadCloudData(OnLoad onLoad) override;

 private:
  void LogFailedSignIn(const std::string& error) const override;
  void ReadSlot(const std::string& name, const OnLoad& onLoad);
};

}  // namespace kestrapine
