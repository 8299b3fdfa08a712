#pragma once

namespace kestrapine {

/// Owns one object of the graphics context. It reads as empty once that context is gone, so resources
/// may be made before the renderer starts and may outlive it.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  GlObject() = default;
  /// Needs a running renderer.
  explicit GlObject(Kind kind);
  GlObject(GlObject&& other) noexcept;
  GlObject& operator=(GlObject&& other) noexcept;
  ~GlObject();

  unsigned Name() const { return name; }
  explicit operator bool() const;

  /// Lets go of every object made so far, for their context is about to end.
  static void AbandonAll();

 private:
  Kind kind = Kind::Buffer;
  unsigned name = 0;
  int context = 0;
};

}  // namespace kestrapine
