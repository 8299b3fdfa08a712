#pragma once

#include <array>
#include <span>

#include "engine/math/Rect.h"
#include "engine/render/Gl.h"

namespace kestrapine {

/// Draws vertices that are made anew each time.
class VertexStream {
 public:
  /// Attributes 0, 1 and 2.
  struct Vertex {
    /// In clip space.
    Vec3 position{0};
    Color color;
    Vec3 extra{0};
  };

  /// The two triangles of the square from (0, 0) to (1, 1).
  static constexpr std::array<Vec2, 6> SquareCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

  /// A vertex shader that gives `point`, the share of the viewport at which a pixel lies, and `source`,
  /// the texture coordinates that `DrawRectangle` has for it.
  static constexpr const char* PointShader = R"(
    layout(location = 0) in vec2 position;
    layout(location = 2) in vec2 extra;
    out vec2 point;
    out vec2 source;
    void main() {
      source = extra;
      point = position * 0.5 + 0.5;
      gl_Position = vec4(position, 0.0, 1.0);
    }
  )";

  VertexStream();

  /// With the program in use.
  void Draw(GLenum mode, std::span<const Vertex> vertices) const;
  /// Both are in shares, 0 to 1: of the viewport, and of the texture.
  void DrawRectangle(const Rect& area, const Rect& source) const;

 private:
  GlObject vertexArray{GlObject::Kind::VertexArray};
  GlObject buffer{GlObject::Kind::Buffer};
};

}  // namespace kestrapine
