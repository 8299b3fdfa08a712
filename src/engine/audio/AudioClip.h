#pragma once

#include <array>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace kestrapine {

/// A sound as it was baked. It is decoded only when it is heard, so holding one is cheap.
struct AudioClip {
  static constexpr std::array Extensions{".ogg", ".wav"};

  static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& path);

  /// The file's name without its folder and extension.
  std::string name;
  float seconds = 0;
  std::string bytes;
  /// In the device's format, from the first time it was heard.
  std::shared_ptr<Mix_Chunk> samples;
};

}  // namespace kestrapine
