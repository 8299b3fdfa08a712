/*
 * Keeps at most one voice for the source's clip and one for each one-shot, so that starting a
 * sound makes a voice and stopping it destroys one. Voices take their volume when made, and a
 * later change is passed on to those still held.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"
#include "engine/math/Math.h"

namespace kestrapine {

AudioSource::AudioSource() = default;

AudioSource::AudioSource(const AudioSource& original)
    : Component(original), clip(original.clip), loop(original.loop), volume(original.volume) {}

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  // The old voice goes first, to leave its place in the mixer to the new one.
  voice.reset();
  if (clip && IsActiveAndEnabled()) voice = std::make_unique<Voice>(clip, loop, volume);
}

void AudioSource::Stop() {
  voice.reset();
  oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  return voice && voice->IsPlaying();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float share) {
  if (!shot || !IsActiveAndEnabled()) return;
  // Finished one-shots leave the list only here and in `Stop`.
  std::erase_if(oneShots, [](const OneShot& each) { return !each.voice->IsPlaying(); });
  share = Clamp01(share);
  // With volume 0.5 and share 0.4 the voice starts at 0.2; the share is kept so that `SetVolume`
  // can multiply anew.
  oneShots.push_back({std::make_unique<Voice>(std::move(shot), false, volume * share), share});
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  if (voice) voice->SetVolume(volume);
  for (const OneShot& oneShot : oneShots) oneShot.voice->SetVolume(volume * oneShot.share);
}

}  // namespace kestrapine
