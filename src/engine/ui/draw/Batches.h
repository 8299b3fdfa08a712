#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ui/draw/Mark.h"

namespace kestrapine {

/// Lengths are pixels.
struct UiVertex {
  Vec2 position{0};
  /// Premultiplied.
  Vec4 color{1};
  /// With a cutout: the point from that one's centre.
  Vec2 uv{0};
  /// The point from the shape's centre, and half the shape's size.
  Vec4 box{0};
  /// The top and the bottom radius, the outline's width, and one over the width of the edge.
  Vec4 edge{0};
};

/// In order round its edge.
using UiQuad = std::array<UiVertex, 4>;

/// What the quads of one draw call share. Fragments pay only for the features that they use.
struct BatchState {
  enum Feature : unsigned { Edge = 1, Textured = 2, Effects = 4, RoundedClip = 8, Cutout = 16 };

  const Camera* camera = nullptr;
  Clip clip;
  unsigned features = 0;
  bool isOpaque = false;
  /// Null for the glyph atlas.
  const Texture* texture = nullptr;
  PictureEffects effects;

  bool operator==(const BatchState&) const = default;
};

/// Sorts quads into few draw calls: they join the earliest batch of their state that they can reach
/// without passing under something that they overlap.
class Batches {
 public:
  struct Batch {
    BatchState state;
    std::vector<UiQuad> quads;
    /// The box around each group of quads that was added.
    std::vector<Rect> areas;
  };

  void Add(const BatchState& state, std::span<const UiQuad> quads);
  void Add(const BatchState& state, const UiQuad& quad) { Add(state, std::span(&quad, 1)); }
  const std::vector<Batch>& All() const { return batches; }

 private:
  std::vector<Batch> batches;
};

}  // namespace kestrapine
