#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace kestrapine {

/// Lifts the cap on the frame rate for as long as its scene is open.
class UnLockFPSLimit : public Component {
 protected:
  void OnFirstFrame() override { Application::SetTargetFrameRate(UnlockedRate); }
  void OnDestroyed() override { Application::SetTargetFrameRate(usualRate); }

 private:
  static constexpr int UnlockedRate = 300;

  int usualRate = Application::TargetFrameRate();
};

}  // namespace kestrapine
