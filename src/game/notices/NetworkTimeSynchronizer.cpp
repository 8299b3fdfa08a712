/*
 * Keeps an online clock by adding the unscaled time since the last answer to the time it gave.
 * OnFrame repeats the request when the interval is over or a pause has been noted.
 */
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
    if (!time) {
      lastOnlineTime.reset();
      return Log::Warning("The network time is not available: {}", time.Error().message);
    }
    // Only a success restarts the count here; after a failure it runs on from the request.
    timeElapsed = 0;
    lastOnlineTime = *time;
    unscaledAtLastOnline = Time::UnscaledNow();
    onSynced();
  });
}

std::optional<std::chrono::system_clock::time_point> NetworkTimeSynchronizer::GetCurrentTime() {
  if (!lastOnlineTime) return std::nullopt;
  const auto since = std::chrono::duration<double>(Time::UnscaledNow() - unscaledAtLastOnline);
  // An answer of 12:00:00 taken at unscaled second 50 gives 12:00:30 at second 80.
  return *lastOnlineTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

void NetworkTimeSynchronizer::OnFrame() {
  timeElapsed += Time::UnscaledDelta();
  // The exchange stands first so that the flag is cleared even when the interval is over too.
  if (std::exchange(updateAfterPause, false) || timeElapsed >= IntervalMinutes * SecondsPerMinute)
    SyncOnlineTime();
}

void NetworkTimeSynchronizer::OnPause(bool paused) {
  if (!started) return;
  Log::Info("NetworkTimeSynchronizer paused: {}", paused);
  if (paused) updateAfterPause = true;
}

}  // namespace kestrapine
