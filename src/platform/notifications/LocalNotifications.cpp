/*
 * Keeps scheduled notifications in one list for the whole process, sorted by due time, and looks
 * for due ones whenever FrameLoop::idled fires. Schedule inserts at the place FirstAfter finds,
 * which keeps the order that ShowDue needs to split due entries from pending ones.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace kestrapine::platform {
namespace {

using Entry = LocalNotifications::Entry;

class Agenda : public Object {
 public:
  Agenda() { FrameLoop::idled.Connect(this, &Agenda::ShowDue); }

  std::vector<Entry>::iterator FirstAfter(std::chrono::system_clock::time_point moment) {
    return std::ranges::upper_bound(entries, moment, {}, &Entry::due);
  }

  std::vector<Entry> entries;

 private:
  /// A machine that has slept through several shows only the last.
  void ShowDue() {
    const auto firstPending = FirstAfter(Time::WallClock());
    if (firstPending == entries.begin()) return;
    // With entries due at 10:00, 10:05 and 11:00 and a wake-up at 10:30, firstPending is the 11:00
    // one, so 10:05 is shown and both earlier ones go. The reference points into the list, so the
    // erase has to follow Notify.
    const Notification& latest = std::prev(firstPending)->notification;
    Device::Notify(latest.title, latest.text);
    entries.erase(entries.begin(), firstPending);
  }
};

Agenda& TheAgenda() {
  static Agenda agenda;
  return agenda;
}

}  // namespace

void LocalNotifications::Schedule(std::chrono::microseconds delay, Notification notification) {
  const auto due = Time::WallClock() + delay;
  TheAgenda().entries.insert(TheAgenda().FirstAfter(due), {due, std::move(notification)});
}

void LocalNotifications::CancelAll() {
  TheAgenda().entries.clear();
}

const std::vector<Entry>& LocalNotifications::Scheduled() {
  return TheAgenda().entries;
}

}  // namespace kestrapine::platform
