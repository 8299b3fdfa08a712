/*
 * Groups quads by state while keeping what overlaps in drawing order. Each group's clipped box is
 * stored with its batch, and later groups are tested against those boxes.
 */
#include "engine/ui/draw/Batches.h"

#include <algorithm>

namespace kestrapine {
namespace {

Rect BoxAround(std::span<const UiQuad> quads) {
  // Needs at least one quad; `Add` returns early on none.
  Vec2 min = quads[0][0].position;
  Vec2 max = min;
  for (const UiQuad& quad : quads) {
    for (const UiVertex& vertex : quad) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
  }
  return Rect::Between(min, max);
}

bool Overlaps(const Batches::Batch& batch, const Rect& area) {
  return std::any_of(batch.areas.begin(), batch.areas.end(),
                     [&](const Rect& other) { return !other.Intersection(area).IsEmpty(); });
}

}  // namespace

void Batches::Add(const BatchState& state, std::span<const UiQuad> quads) {
  if (quads.empty()) return;
  const Rect area = BoxAround(quads).Intersection(state.clip.rect);
  if (area.IsEmpty()) return;
  Batch* home = nullptr;
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    // The walk goes from the last batch to the first, so an earlier match replaces a later one.
    // The state is compared before the overlap, because quads may join a batch they overlap: they
    // are appended and drawn after it.
    if (batch->state == state) home = &*batch;
    if (Overlaps(*batch, area)) break;
  }
  if (!home) home = &batches.emplace_back(Batch{state});
  home->quads.insert(home->quads.end(), quads.begin(), quads.end());
  home->areas.push_back(area);
}

}  // namespace kestrapine
