#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace kestrapine::platform {

/// A desktop shows only the title and the text; the rest is for a phone's scheduler.
struct Notification {
  int id = 0;
  std::string title;
  std::string text;
  bool sound = false;
  bool vibration = false;
  bool light = false;
  Color smallIconTint;
  std::string largeIcon;
};

/// Shows notifications as they fall due while the game is minimised. The list ends with the process.
class LocalNotifications {
 public:
  struct Entry {
    std::chrono::system_clock::time_point due;
    Notification notification;
  };

  static void Schedule(std::chrono::microseconds delay, Notification notification);
  static void CancelAll();
  /// Those not yet shown, the earliest first.
  static const std::vector<Entry>& Scheduled();
};

}  // namespace kestrapine::platform
