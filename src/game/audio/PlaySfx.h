#pragma once

#include "engine/core/Component.h"
#include "game/audio/SoundManager.h"

namespace kestrapine {

/// An effect for a control or an animation to set off.
class PlaySfx : public Component {
 public:
  SfxClip clip = SfxClip::Click_01;

  void Play() const { SoundManager::PlaySfx(clip); }
};

}  // namespace kestrapine
