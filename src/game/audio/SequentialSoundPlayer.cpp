/*
 * Starts one routine for each effect, so the delays run side by side: 1 and 2 seconds play at 1
 * and 2, not at 1 and 3.
 */
#include "game/audio/SequentialSoundPlayer.h"

#include "game/audio/SoundManager.h"

namespace kestrapine {

namespace {

Routine PlayAfter(float delay, SfxClip effect) {
  co_await Seconds(delay);
  SoundManager::PlaySfx(effect);
}

}  // namespace

void SequentialSoundPlayer::OnFirstFrame() {
  if (soundFX.size() != delayTime.size()) return Log::Error("length of sound and delaytime is not match");
  for (std::size_t i = 0; i < soundFX.size(); ++i) Start(PlayAfter(delayTime[i], soundFX[i]));
}

}  // namespace kestrapine
