/*
 * Rewrites a label with the time left until the deadline has passed, after which frames cost
 * nothing until SetTimer starts it again.
 */
#include "game/contest/RemainTimer.h"

#include <chrono>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/notices/NetworkTimeSynchronizer.h"
#include "game/text/Locale.h"

namespace kestrapine {
namespace {

std::string TimeLeftText(std::chrono::seconds left) {
  // 90061 seconds split into 1 day and 1:01:01, while 86399 give 0 days and 23:59:59, and so the
  // text without days.
  const auto days = std::chrono::floor<std::chrono::days>(left);
  const std::chrono::hh_mm_ss clock(left - days);
  const auto hours = clock.hours().count();
  const auto minutes = clock.minutes().count();
  const auto seconds = clock.seconds().count();
  if (days.count() == 0) return Locale::Get("ui.contest.left_time", hours, minutes, seconds);
  return Locale::Get("ui.contest.left_time_overday", days.count(), hours, minutes, seconds);
}

}  // namespace

void RemainTimer::SetTimer(DateTime deadline) {
  finishedAt = deadline;
  sinceRefresh = 0;
  Refresh();
}

void RemainTimer::OnFrame() {
  if (isFinished) return;
  sinceRefresh += Time::Delta();
  if (sinceRefresh < 1) return;
  // Keeps the excess, so that 1.02 seconds carry 0.02 over and the refreshes don't drift.
  sinceRefresh -= 1;
  Refresh();
}

void RemainTimer::Refresh() {
  // By the back end's clock, which closes the contest, once it has told it; the device's may be far off.
  const auto now = NetworkTimeSynchronizer::GetCurrentTime().value_or(Time::WallClock());
  const auto left = finishedAt.LocalMoment() - now;
  // Judged before rounding: with 0.4 seconds left the label shows zeros, not yet the closing text.
  isFinished = left.count() <= 0;
  remainTimeText->SetText(isFinished ? Locale::Get("ui.contest.left_time_end")
                                     : TimeLeftText(std::chrono::floor<std::chrono::seconds>(left)));
}

}  // namespace kestrapine
