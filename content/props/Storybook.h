#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

inline constexpr Paint Snow = 0xF7FAFF;

/// Flat underneath, and longest along x.
Shape Cumulus(float radius, Paint underside, int seed = 0);
Shape Parcel(Paint paper, Paint ribbon);
/// A cluster of shining shards.
Shape Crystals(float height, Paint foot, Paint tip);
/// A pole with a streamer that blows towards -x.
Shape Streamer(float height, Paint cloth);
Shape SnowyFir(float height, Paint needles = DarkLeaf);
/// A wall's round-headed window, with its sill at height 0.
Shape ArchedWindow(float width, float height, Paint frame, Paint pane);
/// A sheet of water that leaves the origin along +z and curves down.
Shape Cascade(float width, float drop, float reach);

}  // namespace kestrapine::content
