#pragma once

#include <span>

#include "engine/ui/draw/Batches.h"

namespace kestrapine {

class GlyphAtlas;

/// Turns marks into quads, adding the glyphs that they need to the atlas.
Batches Tessellate(std::span<const Mark> marks, GlyphAtlas& atlas);

}  // namespace kestrapine
