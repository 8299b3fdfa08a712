#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/GlObject.h"
#include "engine/render/Picture.h"

namespace kestrapine {

/// A picture that can be drawn. Shaders see it with premultiplied alpha and v = 0 at the bottom.
class Texture {
 public:
  enum class Mipmaps { No, Yes };

  static constexpr std::array Extensions = Picture::Extensions;

  /// Needs no renderer: the pixels move to the graphics device when they are first drawn.
  explicit Texture(Picture picture, Mipmaps mipmaps = Mipmaps::No);
  Texture(const Texture&) = delete;
  virtual ~Texture();

  /// Baked pictures have mipmaps.
  static std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string& path);

  IVec2 Size() const { return size; }
  int Width() const { return size.x; }
  int Height() const { return size.y; }

  /// Changes whenever the pixels do, and is never the same for two textures.
  std::uint64_t Stamp() const { return stamp; }
  /// Whether no pixel lets through what lies behind it. One that is drawn into never counts as opaque.
  bool IsOpaque() const { return isOpaque; }

  /// Binds it to the active texture unit.
  void Bind() const;
  /// Moves the pixels to the graphics device now, where a renderer runs, so that the first frame that
  /// draws it need not.
  void Prepare() const;

  /// How many textures exist.
  static int Count();

 protected:
  /// Transparent.
  explicit Texture(IVec2 size);

  void Restamp();
  unsigned Name() const;

 private:
  void Upload() const;

  IVec2 size;
  Mipmaps mipmaps;
  std::uint64_t stamp = 0;
  bool isOpaque = false;
  mutable Picture pending;
  mutable GlObject texture;
};

}  // namespace kestrapine
