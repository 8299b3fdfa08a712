/*
 * Takes a picture of the screen without the capture controls, plays a flash, and later shares the
 * written file. `TakeScreenshot` runs as a routine across several frames and reports back through
 * its callback, while `Share` expects a shot to have been written before.
 */
#include "game/capture/Screenshot.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/base/Visibility.h"
#include "game/capture/ScreenshotUI.h"
#include "game/ui/PopupManager.h"
#include "platform/share/ShareSheet.h"

namespace kestrapine {

std::filesystem::path Screenshot::FilePath() const {
  return Application::Settings().cacheFolder / ScreenshotName();
}

Routine Screenshot::TakeScreenshot(Callback<bool> onEnd) {
  ui->SetUIVisible(false);
  // The hidden controls have to be missing from a drawn frame before the screen is read.
  co_await EndOfFrame();
  const bool isWritten = WriteScreen();

  // The file is written by now, so neither the flash nor the returning controls can get into the
  // picture.
  flash->color = Color::White().WithAlpha(0);
  ComponentExtensions::Show(*flash);
  Tween::Sequence(this).Append(flash->FadeTo(1, FlashTime / 2)).Append(flash->FadeTo(0, FlashTime));
  ui->SetUIVisible(true);
  co_await Seconds(FlashTime);

  ComponentExtensions::Hide(*flash);
  onEnd(isWritten);
}

bool Screenshot::WriteScreen() const {
  try {
    Files::Write(FilePath(), Renderer::ReadScreen().ToPng(Picture::Channels::Rgb));
    return true;
  } catch (const std::system_error& error) {
    // A failed write is logged and becomes false, which `onEnd` receives after the flash.
    Log::Error("{}", error.what());
    return false;
  }
}

void Screenshot::Share(const std::string& target, const std::string& subject, const std::string& text) {
  if (platform::ShareSheet::Share({.file = FilePath(), .subject = subject, .text = text, .target = target})) {
    ui->BackToCaptureState();
  } else {
    PopupManager::Instance()->AlertError("share");
  }
}

}  // namespace kestrapine
