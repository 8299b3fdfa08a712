#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrapine {

/// What the machine does for the game. Its language and locale are in `Application::Settings`, and its
/// density in `Screen::GetDisplay`.
class Device {
 public:
  /// What the game has asked for so far.
  struct Requests {
    std::vector<std::string> openedUrls;
    /// Each is a title, a line break and a text.
    std::vector<std::string> notifications;
    int vibrations = 0;
  };

  /// Hands an http, https or mailto address to the player's own program. False, with a logged warning,
  /// for any other address and when there is no such program.
  static bool OpenUrl(const std::string& url);
  /// The same for a file or folder.
  static bool OpenFile(const std::filesystem::path& path);
  /// Shows a desktop notification, or logs a warning where there is no program for that.
  static void Notify(const std::string& title, const std::string& text);
  /// A short buzz, where there is something to buzz.
  static void Vibrate();

  static std::string Model();
  static std::string OperatingSystem();
  /// Where the running program's file is.
  static std::filesystem::path ProgramFolder();

  /// Until this is switched on, as it is by a game in a window, requests are only recorded.
  static void SetAttended(bool attended);
  static const Requests& Requested();
};

}  // namespace kestrapine
