/*
 * Lists what the canvases show as marks, and draws them as batches of quads. `Gather` walks the
 * canvases in order and keeps the new list if it differs from the last, dropping the batches made
 * from the old one. `Draw` makes those batches again when they are missing, then issues the ones
 * that belong to the given camera. Frames with equal marks therefore cost a walk and a comparison,
 * but no tessellation or upload.
 */
#include "engine/ui/draw/CanvasOverlay.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/draw/Tessellation.h"
#include "engine/ui/draw/UiShader.h"

namespace kestrapine {
namespace {

// Two triangles over corners numbered round the quad. `Upload` adds four for each earlier quad, so
// the second quad gets 4, 5, 6, 4, 6, 7.
constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

void Paint(const Canvas& canvas, std::vector<Mark>& marks) {
  WalkCanvas(canvas, [&](const CanvasItem& item) {
    if (item.alpha <= 0 || item.clip.rect.IsEmpty() || item.transform.IsFlat()) return false;
    for (const Ref<Drawable>& drawable : item.rect->GetParts().drawables) {
      if (!drawable->IsEnabled() || drawable->color.a <= 0) continue;
      // The painter copies the item's clip, so a `ClipTo` by one drawable does not confine the
      // next.
      Painter painter(marks, canvas.camera.Get(), item);
      drawable->Paint(painter, item.localRect);
    }
    return true;
  });
}

/// An opaque, plain rectangle over the whole screen, drawn last of all.
bool HidesAllBefore(const Mark& mark, Vec2 screenSize) {
  const auto* shape = std::get_if<ShapeMark>(&mark.content);
  // A turned rectangle is refused because `Around` gives its bounding box, which is larger than
  // what it fills.
  if (mark.camera || !shape || mark.clip.radius > 0 || mark.clip.isShut || !mark.transform.IsUpright())
    return false;
  if (shape->corners != Corners{} || shape->outline > 0 || shape->blur > 0 || shape->caster ||
      shape->effects != PictureEffects{})
    return false;
  if (shape->color.a < 1 || shape->bottomColor.value_or(shape->color).a < 1) return false;
  if (shape->texture && !shape->texture->IsOpaque()) return false;
  // The clip counts too. On a screen of 800 by 600, a shown area from (-10, 0) to (810, 600)
  // covers, but one that ends at 799 does not.
  const Rect shown = mark.transform.Around(shape->rect).Intersection(mark.clip.rect);
  return glm::all(glm::lessThanEqual(shown.Min(), Vec2(0))) &&
         glm::all(glm::greaterThanEqual(shown.Max(), screenSize));
}

/// The last mark that hides all before it.
std::optional<std::size_t> FindCover(const std::vector<Mark>& marks) {
  const Vec2 screenSize = Screen::Size();
  // The test comes before the decrement, so three marks are visited as 2, 1, 0 and an empty list
  // not at all.
  for (std::size_t index = marks.size(); index-- > 0;) {
    if (HidesAllBefore(marks[index], screenSize)) return index;
  }
  return std::nullopt;
}

void SetEnabled(GLenum capability, bool isEnabled) {
  (isEnabled ? glEnable : glDisable)(capability);
}

}  // namespace

// Defined here, where `GlProgram` is complete, as the map of `unique_ptr`s requires.
CanvasOverlay::CanvasOverlay() = default;

CanvasOverlay::~CanvasOverlay() = default;

bool CanvasOverlay::Gather() {
  newMarks.clear();
  for (const Canvas* canvas : Canvases::Sorted()) Paint(*canvas, newMarks);
  // The two lists are compared from their covers on. If A, C, D becomes B, B, C, D and C covers
  // the screen, both tails are C, D and the result is false, though the whole lists differ.
  const std::optional<std::size_t> cover = FindCover(newMarks);
  // Under a cover a hand may go on moving, and a picture of the screen made on demand still shows it.
  const bool isSeenAlike =
      cover.has_value() == covers && std::equal(newMarks.begin() + cover.value_or(0), newMarks.end(),
                                                marks.begin() + shownFrom, marks.end());
  // Set after the comparison, which needs the old values to go with the old marks.
  covers = cover.has_value();
  shownFrom = cover.value_or(0);
  // Compares whole lists, since `Draw` also draws the marks under a cover.
  if (newMarks != marks) {
    marks.swap(newMarks);
    // Batches hold bare texture pointers taken from the old marks, so they go before those marks
    // are cleared below.
    batches.reset();
  }
  newMarks.clear();
  return !isSeenAlike;
}

void CanvasOverlay::Draw(const Camera* camera, IVec2 targetSize) {
  // Leaves before any tessellation when the camera has no marks.
  if (std::none_of(marks.begin(), marks.end(), [&](const Mark& mark) { return mark.camera == camera; }))
    return;
  if (!batches) Rebuild();
  glBindVertexArray(vertexArray.Name());
  glEnable(GL_SCISSOR_TEST);
  std::size_t firstIndex = 0;
  for (const Batches::Batch& batch : batches->All()) {
    const std::size_t indexCount = batch.quads.size() * QuadIndices.size();
    if (batch.state.camera == camera) {
      Apply(batch.state, targetSize);
      glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
      Gl::CountDraw(indexCount / 3);
    }
    // Batches of other cameras are counted too, for `Upload` lays all of them end to end. After a
    // batch of two quads the next starts at index 12, byte 48.
    firstIndex += indexCount;
  }
  glDisable(GL_SCISSOR_TEST);
  // An opaque batch may have turned blending off.
  glEnable(GL_BLEND);
  glBindVertexArray(0);
}

void CanvasOverlay::Rebuild() {
  batches = Tessellate(marks, atlas);
  // Quads made before the atlas changed hold outdated texture coordinates, so everything is
  // tessellated again after each `MakeRoom`. From a side of 512 it can grow to 1024 and 2048;
  // after that it is emptied, `mayHelp` turns false, and one last pass stores just the glyphs of
  // these marks.
  for (bool mayHelp = true; mayHelp && atlas.IsFull();) {
    mayHelp = atlas.MakeRoom();
    batches = Tessellate(marks, atlas);
  }
  Upload();
}

void CanvasOverlay::Upload() {
  std::vector<UiQuad> quads;
  for (const Batches::Batch& batch : batches->All())
    quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
  std::vector<std::uint32_t> indices;
  indices.reserve(quads.size() * QuadIndices.size());
  for (std::uint32_t quad = 0; quad < quads.size(); ++quad) {
    for (const std::uint32_t index : QuadIndices) indices.push_back(quad * std::tuple_size_v<UiQuad> + index);
  }

  if (!vertexArray) {
    vertexArray = GlObject(GlObject::Kind::VertexArray);
    vertexBuffer = GlObject(GlObject::Kind::Buffer);
    indexBuffer = GlObject(GlObject::Kind::Buffer);
  }
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
  // The vertex array remembers this binding, so it must be bound first; `Draw` then binds nothing
  // else.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
  // Locations and component counts must agree with the inputs declared in the vertex shader.
  Gl::SetAttribute(0, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, position));
  Gl::SetAttribute(1, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, color));
  Gl::SetAttribute(2, 2, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, uv));
  Gl::SetAttribute(3, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, box));
  Gl::SetAttribute(4, 4, GL_FLOAT, sizeof(UiVertex), offsetof(UiVertex, edge));
}

void CanvasOverlay::Apply(const BatchState& state, IVec2 targetSize) {
  std::unique_ptr<GlProgram>& program = programs[state.features];
  // Looking up a new set of features leaves a null entry, which is filled once and kept.
  if (!program) program = MakeUiProgram(state.features);
  program->Use();
  const Vec2 screenSize = Screen::Size();
  program->Set("screenSize", screenSize);
  if (state.features & BatchState::Effects) {
    program->Set("unpainted", state.effects.unpainted);
    program->Set("shine", state.effects.shine);
  }
  if (state.features & BatchState::RoundedClip) {
    program->Set("clipBox", Vec4(state.clip.rounded.Center(), state.clip.rounded.Size() / 2.0f));
    program->Set("clipRadius", state.clip.radius);
  }
  if (state.texture) {
    state.texture->Bind();
  } else if (state.features & BatchState::Textured) {
    // Textured without a texture of its own means text, whose glyphs lie in the atlas.
    atlas.Bind();
  }

  const Vec2 toTarget = Vec2(targetSize) / screenSize;
  // Scissor boxes are in target pixels: at twice the screen's size, an edge at 100 lands on 200.
  // Rounding both edges, not the size, lets adjoining clips share an edge. A shut clip gets an
  // empty box.
  const IVec2 min = glm::round(state.clip.rect.Min() * toTarget);
  const IVec2 max = state.clip.isShut ? min : IVec2(glm::round(state.clip.rect.Max() * toTarget));
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  SetEnabled(GL_BLEND, !state.isOpaque);
}

}  // namespace kestrapine
