#pragma once

#include <filesystem>
#include <string>

namespace kestrapine {

/// Whose rules the game follows, whatever machine it runs on.
enum class HostKind { Android, Ios, Editor };

/// What the engine is told at its start.
struct ApplicationSettings {
  std::string name;
  std::string identifier;
  std::string version;
  bool isDebug = false;
  HostKind host = HostKind::Android;
  /// The English name of the device's language, such as "Korean" or "ChineseSimplified".
  std::string deviceLanguage = "English";
  /// The device's locale for dates and numbers, such as "ko_KR".
  std::string deviceLocale = "en_US";
  std::filesystem::path assetsFolder;
  /// Kept from one run to the next.
  std::filesystem::path dataFolder;
  std::filesystem::path cacheFolder;
};

class Application {
 public:
  static const ApplicationSettings& Settings();
  static void Configure(ApplicationSettings settings);
  static bool IsDebug() { return Settings().isDebug; }

  /// As a target, keeps frames to the display's refresh rate. The target is this until it is set.
  static constexpr int DisplayRate = 0;
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// The host quits when this frame is over.
  static void Quit();
  static bool WantsToQuit();
};

}  // namespace kestrapine
