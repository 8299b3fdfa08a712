#pragma once

#include "game/base/PersistentSingleton.h"

namespace kestrapine {

/// Ties the save to the application's life: its sound and graphics settings take effect as soon as it is
/// loaded, and unsaved changes are written on pause and quit.
class SaveKeeper : public PersistentSingleton<SaveKeeper> {
 public:
  /// What `GameDataManager::loadSave` is wired to.
  static void LoadSave();

 protected:
  void OnCreated() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace kestrapine
