#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/draw/Batches.h"
#include "engine/ui/draw/GlyphAtlas.h"

namespace kestrapine {

class GlProgram;

/// Draws the canvases. Gathering only lists marks; glyphs and vertices are made when a list that differs
/// from the last is drawn.
class CanvasOverlay final : public Overlay {
 public:
  CanvasOverlay();
  ~CanvasOverlay() override;

  bool Gather() override;
  bool CoversScreen() const override { return covers; }
  void Draw(const Camera* camera, IVec2 targetSize) override;

 private:
  void Rebuild();
  void Upload();
  void Apply(const BatchState& state, IVec2 targetSize);

  std::vector<Mark> marks;
  std::vector<Mark> newMarks;
  /// Whether one of `marks` hides everything drawn before it, and which; the screen shows the rest.
  bool covers = false;
  std::size_t shownFrom = 0;
  /// Of `marks`, once they have been drawn.
  std::optional<Batches> batches;
  GlyphAtlas atlas;
  /// By their features.
  std::map<unsigned, std::unique_ptr<GlProgram>> programs;
  GlObject vertexArray;
  GlObject vertexBuffer;
  GlObject indexBuffer;
};

}  // namespace kestrapine
