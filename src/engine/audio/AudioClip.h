#pragma once

#include <array>
#include <memory>
#include <string>

namespace kestrapine {

/// A sound as it was baked. It is decoded only when it is heard, so holding one is cheap.
struct AudioClip {
  static constexpr std::array Extensions{".ogg", ".wav"};

  static std::shared_ptr<AudioClip> Decode(const std::string& bytes, const std::string& path);

  /// The file's name without its folder and extension.
  std::string name;
  float seconds = 0;
  std::string bytes;
};

}  // namespace kestrapine
