/*
 * Packs rasterised glyphs onto shelves of one square texture and remembers where each lies. `Get`
 * stores a glyph on its first request; one that finds no room is remembered with an empty
 * rectangle and sets `IsFull`. The caller then calls `MakeRoom` and asks for its glyphs again,
 * because their texture coordinates have changed or been forgotten.
 */
#include "engine/ui/draw/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/ui/text/Font.h"

namespace kestrapine {
namespace {

constexpr int LargestSide = 2048;
constexpr int Channels = 4;
/// Glyphs whose heights round up to the same multiple of this share shelves.
constexpr int ShelfStep = 8;
/// Clear pixels round a glyph, so that filtering never reaches its neighbours.
constexpr int Gutter = 1;

// A bitmap of 3 by 2 becomes 5 by 4, its first pixel at byte 24. The clear border is uploaded as
// well, and so wipes what a forgotten glyph left there.
std::vector<std::uint8_t> WithGutter(const GlyphBitmap& bitmap) {
  const IVec2 size = bitmap.size + 2 * Gutter;
  std::vector<std::uint8_t> pixels(size.x * size.y * Channels);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.size.x * Channels], bitmap.size.x * Channels,
                &pixels[((y + Gutter) * size.x + Gutter) * Channels]);
  }
  return pixels;
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(Font& font, std::uint32_t glyph, float pixelsPerEm, float shift) {
  // Sizes and shifts are matched exactly, so callers should round them to a few steps. The map
  // keeps the returned reference valid while other glyphs are added, but `MakeRoom` may erase the
  // entry.
  const auto [found, isNew] = entries.try_emplace({&font, glyph, pixelsPerEm, shift});
  if (isNew) {
    found->second = Store(font.Rasterise(glyph, pixelsPerEm, shift));
    // Set last, since `Store` replaces the whole entry.
    found->second.isColored = font.IsColored();
  }
  return found->second;
}

bool GlyphAtlas::MakeRoom() {
  isFull = false;
  if (side == LargestSide) {
    entries.clear();
    shelves.clear();
    return false;
  }
  Grow();
  return true;
}

void GlyphAtlas::Grow() {
  const int oldSide = std::exchange(side, 2 * side);
  // Those that found no room try again.
  std::erase_if(entries, [](const auto& entry) { return entry.second.rect.IsEmpty(); });
  // Pixels keep their places while the side doubles, so shares of it halve: pixel 128 goes from
  // 0.25 to 0.125.
  for (auto& [key, entry] : entries) {
    entry.uv = Rect::Between(entry.uv.Min() / 2.0f, entry.uv.Max() / 2.0f);
  }
  if (!texture) return;
  GlObject larger = Gl::MakeTexture({side, side}, GL_RGBA8);
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  const GlObject reading(GlObject::Kind::Framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, reading.Name());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  // Copies from the read framebuffer into the bound texture, which has to be the larger one.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, oldSide, oldSide);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
  texture = std::move(larger);
}

void GlyphAtlas::Bind() {
  if (!texture) texture = Gl::MakeTexture({side, side}, GL_RGBA8);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
}

std::optional<IVec2> GlyphAtlas::Reserve(IVec2 size) {
  // Rounds up to a multiple of eight: 21 gives 24, 24 stays, 25 gives 32.
  const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height != height || shelf.next.x + size.x > side) continue;
    shelf.next.x += size.x;
    return IVec2(shelf.next.x - size.x, shelf.next.y);
  }
  // Shelves are stacked in order, so the last one ends where free space begins.
  const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
  if (top + height > side || size.x > side) return std::nullopt;
  shelves.push_back({{size.x, top}, height});
  return IVec2(0, top);
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  // A blank glyph takes no room and does not mark the atlas as full.
  if (bitmap.pixels.empty()) return {};
  const IVec2 size = bitmap.size + 2 * Gutter;
  const std::optional<IVec2> corner = Reserve(size);
  if (!corner) {
    isFull = true;
    return {};
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  WithGutter(bitmap).data());
  const Vec2 bottomLeft = bitmap.bearing - IVec2(0, bitmap.size.y);
  // Rows lie top first, so the lower edge has the larger v. A glyph of 10 by 20 stored at (1, 1)
  // runs from (1, 21) to (11, 1), divided by the side.
  const Vec2 stored = *corner + Gutter;
  const Vec2 extent = bitmap.size;
  return {
      Rect::Between(bottomLeft, bottomLeft + extent),
      Rect::Between((stored + Vec2(0, extent.y)) / Vec2(side), (stored + Vec2(extent.x, 0)) / Vec2(side))};
}

}  // namespace kestrapine
