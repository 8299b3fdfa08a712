#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Shape.h"

namespace kestrapine {

class Camera;
class Texture;
struct GlyphRun;

/// As on `Image`; 0 is none.
struct PictureEffects {
  float unpainted = 0;
  float shine = 0;

  bool operator==(const PictureEffects&) const = default;
};

/// The same shape as its shadow, lying over it.
struct Caster {
  /// From the shadow.
  Vec2 offset{0};
  bool isOpaque = true;

  bool operator==(const Caster&) const = default;
};

/// A rectangle, in a node's own space.
struct ShapeMark {
  Rect rect;
  Color color;
  /// What the colour fades to, downward.
  std::optional<Color> bottomColor;
  Corners corners;
  float outline = 0;
  float blur = 0;
  /// A shadow is not drawn under what casts it.
  std::optional<Caster> caster;

  std::shared_ptr<const Texture> texture;
  std::uint64_t textureStamp = 0;
  Rect uv{0, 0, 1, 1};
  PictureEffects effects;

  bool operator==(const ShapeMark&) const = default;
};

/// Glyphs, in a node's own space.
struct TextMark {
  std::shared_ptr<const GlyphRun> run;
  Vec2 origin{0};
  /// The em.
  float size = 0;
  Color color;

  bool operator==(const TextMark&) const = default;
};

/// One thing to draw, as a plain value: two frames with equal marks look the same.
struct Mark {
  /// Null over the whole screen. Never followed.
  const Camera* camera = nullptr;
  ScreenTransform transform;
  Clip clip;
  std::variant<ShapeMark, TextMark> content;

  bool operator==(const Mark&) const = default;
};

}  // namespace kestrapine
