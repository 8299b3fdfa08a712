#pragma once

#include <memory>
#include <string>

namespace kestrapine {

class Texture;

/// A picture named by a table. It takes no memory until it is loaded.
struct SpriteAsset {
  std::string path;

  std::string Name() const;
  /// Null for an empty path and, with a logged error, for a missing picture.
  std::shared_ptr<Texture> Load() const;
};

}  // namespace kestrapine
