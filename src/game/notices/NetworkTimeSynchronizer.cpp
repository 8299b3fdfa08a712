#include "game/notices/NetworkTimeSynchronizer.h"

#include <utility>

#include "engine/core/Time.h"

namespace kestrapine {
namespace {

constexpr double SecondsPerMinute = 60;

}  // namespace

void NetworkTimeSynchronizer::SyncOnlineTime() {
  started = true;
  timeElapsed = 0;
  platform::Documents::FetchTime(RequestUrl).Then(this, [this](const auto& time) {
    if (!time) return Log::Warning("The network time is not available: {}", time.Error().message);
    timeElapsed = 0;
    onSynced();
  });
}

void NetworkTimeSynchronizer::OnFrame() {
  timeElapsed += Time::UnscaledDelta();
  if (std::exchange(updateAfterPause, false) || timeElapsed >= IntervalMinutes * SecondsPerMinute)
    SyncOnlineTime();
}

void NetworkTimeSynchronizer::OnPause(bool paused) {
  if (!started) return;
  Log::Info("NetworkTimeSynchronizer paused: {}", paused);
  if (paused) updateAfterPause = true;
}

}  // namespace kestrapine
