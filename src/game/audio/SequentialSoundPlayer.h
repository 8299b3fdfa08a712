#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/audio/SoundIds.h"

namespace kestrapine {

/// Plays each effect after its own delay. All delays count from the first frame.
class SequentialSoundPlayer : public Component {
 public:
  std::vector<SfxClip> soundFX;
  std::vector<float> delayTime;

 protected:
  void OnFirstFrame() override;
};

}  // namespace kestrapine
