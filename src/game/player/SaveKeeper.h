#pragma once

#include <optional>

#include "game/base/PersistentSingleton.h"

namespace kestrapine {

/// Ties the save to the application's life: its sound and graphics settings take effect as soon as it is
/// loaded, and unsaved changes are written on pause and quit, and a second after they are made, so that a
/// process that ends without a word loses no more than that second.
class SaveKeeper : public PersistentSingleton<SaveKeeper> {
 public:
  /// What `GameDataManager::loadSave` is wired to.
  static void LoadSave();

  /// How long a change waits to be written, in seconds of real time. Changes that come meanwhile are
  /// written with it, so a run of them is written about once in that time.
  static constexpr double WriteDelay = 1;
  /// After a write that failed, as on a full disk: the player has been told, and the log need not fill.
  static constexpr double RetryDelay = 30;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  /// When the state was first seen dirty since it was last written.
  std::optional<double> dirtySince;
  double delay = WriteDelay;
};

}  // namespace kestrapine
