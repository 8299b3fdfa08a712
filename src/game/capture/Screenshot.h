#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace kestrapine {

class Image;
class ScreenshotUI;

/// Photographs the screen into one file, which each shot replaces, and shares that file.
class Screenshot : public Component {
 public:
  static constexpr const char* Facebook = "com.facebook.katana";
  static constexpr const char* Instagram = "com.instagram.android";
  static constexpr const char* Twitter = "com.twitter.android";

  Ref<ScreenshotUI> ui;
  /// Inactive between shots.
  Ref<Image> flash;
  float FlashTime = 0.3f;
  std::string AppName = "Kestrapine";
  std::string HashTag = "#Kestrapine";
  std::string onelink;
  std::string shareSubject;

  std::string ScreenshotName() const { return AppName + ".png"; }
  std::filesystem::path FilePath() const;

  /// `onEnd` hears whether the file was written.
  Routine TakeScreenshot(Callback<bool> onEnd);

  void OnFaceBookButtonClick() { Share(Facebook, shareSubject, HashTag); }
  void OnInstagramButtonClick() { Share(Instagram, shareSubject, HashTag); }
  void OnTwitterButtonClick() { Share(Twitter, shareSubject, onelink + "\n" + HashTag); }
  void OnOtherShareButtonClick() { Share("", "Title", HashTag); }

 private:
  bool WriteScreen() const;
  void Share(const std::string& target, const std::string& subject, const std::string& text);
};

}  // namespace kestrapine
