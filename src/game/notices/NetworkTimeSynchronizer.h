#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "game/base/PersistentSingleton.h"
#include "platform/backend/Documents.h"

namespace kestrapine {

/// Asks the back end for the time: at its start, at intervals, and after each resume.
class NetworkTimeSynchronizer : public PersistentSingleton<NetworkTimeSynchronizer> {
 public:
  /// Runs after every answer that gave a time.
  static inline Callback<> onSynced;

  /// A path on the back end.
  std::string RequestUrl = platform::Documents::EmptyAddress;
  /// A failed request is not repeated any sooner.
  float IntervalMinutes = 10;

  void SyncOnlineTime();
  /// The time of the last answer (UTC), counted on by the unscaled time since; none before an answer has
  /// given one, or after an answer that failed.
  static std::optional<std::chrono::system_clock::time_point> GetCurrentTime();

 protected:
  void OnFirstFrame() override { SyncOnlineTime(); }
  void OnFrame() override;
  void OnDisabled() override { OnPause(true); }
  void OnPause(bool paused) override;

 private:
  bool started = false;
  bool updateAfterPause = false;
  /// Unscaled seconds of play since the last request, or since its time arrived.
  double timeElapsed = 0;
  static inline std::optional<std::chrono::system_clock::time_point> lastOnlineTime;
  static inline double unscaledAtLastOnline = 0;
};

}  // namespace kestrapine
