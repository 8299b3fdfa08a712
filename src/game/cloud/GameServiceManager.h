#pragma once

#include <memory>

#include "game/base/PersistentSingleton.h"
#include "game/cloud/PlatformBase.h"

namespace kestrapine {

/// The front of the platform's game services: sign-in and the cloud copy of the save.
class GameServiceManager : public PersistentSingleton<GameServiceManager> {
 public:
  static inline bool Initialized = false;

  /// Chooses the platform by the host. Later calls do nothing.
  void Initialize();
  PlatformBase& Platform();

  static bool IsAuthenticated() { return Instance()->Platform().IsAuthenticated(); }
  /// A player without a name takes the platform's.
  void Authenticate(PlatformBase::OnAuthenticated callback);

  void SaveToCloud() { Platform().Save(); }
  void LoadFromCloud() { Platform().LoadFromCloud(); }

 private:
  std::shared_ptr<PlatformBase> platform;
};

}  // namespace kestrapine
