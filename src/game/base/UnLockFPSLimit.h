#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace kestrapine {

class UnLockFPSLimit : public Component {
 protected:
  void OnFirstFrame() override { Application::SetTargetFrameRate(300); }
};

}  // namespace kestrapine
