#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace kestrapine {

/// One playing of a clip, which is cut off when this is destroyed.
class Voice {
 public:
  Voice(std::shared_ptr<AudioClip> clip, bool loops, float volume);
  Voice(const Voice&) = delete;
  ~Voice();

  /// By the game's clock, and by the device if there is one.
  bool IsPlaying() const;
  void SetVolume(float volume);

 private:
  bool StartStream(int repeats, float volume);
  void StartChannel(int repeats, float volume);
  bool HoldsStream() const;
  bool HoldsChannel() const;

  std::shared_ptr<AudioClip> clip;
  double endTime;
  std::optional<int> channel;
};

}  // namespace kestrapine
