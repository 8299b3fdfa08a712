#pragma once

#include <string>
#include <vector>

namespace kestrapine::bake {

/// Stereo sound. Levels are in decibels below full scale.
struct Recording {
  static constexpr int Rate = 44100;
  static constexpr int Channels = 2;

  /// The number of samples, of both channels, that last so long.
  static std::size_t SamplesIn(double seconds);

  double Seconds() const;
  double Peak() const;
  /// The mean power of the loudest stretch of the given length.
  double Loudness(double windowSeconds) const;
  /// Whether the end runs into the start with no greater step than the sound takes around there.
  bool IsSeamless() const;

  void Amplify(double decibels);
  /// Cuts the sound to a loop of the given length, mixing what rings on after it into its start.
  void WrapAt(double seconds);
  /// Drops the end that is too faint to hear, fading out before the cut.
  void TrimTail();

  std::string ToWav() const;
  std::string ToOgg() const;

  /// Left and right in turn, from -1 to 1.
  std::vector<float> samples;
};

}  // namespace kestrapine::bake
