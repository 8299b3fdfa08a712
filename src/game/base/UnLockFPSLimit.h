#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace kestrapine {

/// Lifts the cap on the frame rate for as long as its scene is open. Frames then keep to the display
/// again, whatever the rate was when the scene was built: the next scene is built before this one closes.
class UnLockFPSLimit : public Component {
 protected:
  void OnFirstFrame() override { Application::SetTargetFrameRate(UnlockedRate); }
  void OnDestroyed() override { Application::SetTargetFrameRate(Application::DisplayRate); }

 private:
  static constexpr int UnlockedRate = 300;
};

}  // namespace kestrapine
