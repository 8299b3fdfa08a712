#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace kestrapine {

class Voice;

/// Plays its own clip, and any number of one-shots over it. It behaves the same with no sound device,
/// and falls silent when it is disabled.
class AudioSource : public Component {
 public:
  AudioSource();
  /// The copy is not playing.
  AudioSource(const AudioSource& original);
  ~AudioSource() override;

  /// These two are read by `Play`.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  /// Starts `clip` from its beginning; with none it only stops.
  void Play();
  /// Ends the clip and the one-shots.
  void Stop();
  /// Of the source's own clip.
  bool IsPlaying() const;
  /// `share` multiplies the source's volume.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float share = 1);

  /// 0 to 1. A change reaches what is already playing.
  float Volume() const { return volume; }
  void SetVolume(float value);

 protected:
  void OnDisabled() override { Stop(); }

 private:
  struct OneShot {
    std::unique_ptr<Voice> voice;
    float share;
  };

  float volume = 1;
  std::unique_ptr<Voice> voice;
  std::vector<OneShot> oneShots;
};

}  // namespace kestrapine
