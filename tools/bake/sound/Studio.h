#pragma once

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace kestrapine::bake {

/// What every sound of one kind is brought to, so that they are even in loudness.
struct Mastering {
  /// Of the loudest stretch of `windowSeconds`.
  double loudness = 0;
  double windowSeconds = 0;
  double minSeconds = 0;
  bool mustLoop = false;
};

/// Quiet, because the game plays its music at full volume under the effects.
inline constexpr Mastering MusicMastering{
    .loudness = -26, .windowSeconds = 3, .minSeconds = 60, .mustLoop = true};
inline constexpr Mastering EffectMastering{.loudness = -19, .windowSeconds = 0.1};

/// Plays scores on the General MIDI sound font.
class Studio {
 public:
  static constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  /// Throws a ContentError when the result is silent, would clip, is too short or has a seam.
  static Recording Record(const Score& score, const Mastering& mastering);
};

}  // namespace kestrapine::bake
