#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

/// 0.5 high.
Shape Lantern(Paint metal = Iron);
Shape StreetLamp(float height, Paint metal = Iron);
/// Hangs from the origin.
Shape PaperLantern(float radius, Paint paper);
/// Its seat is at `SeatHeight`.
Shape Bench(float length, Paint paint = Wood);
Shape Crate(float size, Paint paint = Wood);
Shape Barrel(float height, Paint paint = Wood);
Shape Signpost(Paint upper, Paint lower);
Shape Parasol(float radius, float height, Paint even, Paint odd);
/// A line of pennants, which take the colours in turn.
Shape Bunting(Vec3 from, Vec3 to, int count, const std::vector<Paint>& paints);
/// Both wheels are centred on the origin and turn about z.
Shape Tyre(float radius, Paint hub = White);
Shape SpokedWheel(float radius, Paint rim = DarkWood, Paint spokes = Wood);

}  // namespace kestrapine::content
