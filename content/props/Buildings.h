#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

// What hangs on a wall has its back at z = 0 and faces +z.
namespace kestrapine::content {

/// Walls with gables at both x ends, on a footing of stone.
Shape GabledWalls(Vec3 size, float rise, Paint paint);
/// Overlapping courses with the ridge along x, to be raised by the height of the walls that it covers.
Shape GabledRoof(float width, float depth, float rise, Paint paint, int courses = 4);
/// Its sill is at height 0.
Shape Casement(float width, float height, Paint frame = White, Paint pane = 0x9BD7EE);
Shape Shutters(float windowWidth, float height, Paint paint);
/// Centred on the origin.
Shape Porthole(float radius, Paint frame = White, Paint pane = 0x9BD7EE);
Shape Door(float width, float height, Paint paint, Paint frame = White);
/// Striped and scalloped; it slopes down and out from height 0.
Shape Awning(float width, float reach, Paint even, Paint odd, int stripes = 7);
Shape Chimney(float height, Paint paint = Clay);
/// Runs along x.
Shape PicketFence(float length, Paint paint = White);
/// Posts at the points, joined by two rails.
Shape Railing(const Path& posts, float height, Paint paint);

}  // namespace kestrapine::content
