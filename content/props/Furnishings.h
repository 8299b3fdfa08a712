#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

// Sized to go with `Person`. What hangs on a wall has its back at z = 0.
namespace kestrapine::content {

/// Its seat is at `SeatHeight`.
Shape DiningChair(Paint frame, Paint seat);
Shape RoundTable(float radius, float height, Paint cloth);
/// A chest with a worktop, and a grid of doors or drawers.
Shape Cabinet(Vec3 size, int columns, int rows, Paint paint, Paint top = PaleWood);
/// Its top is at height 0.
Shape WallShelf(float width, Paint paint = Wood);
/// Centred on the origin.
Shape WallClock(float radius, Paint rim);
/// A framed landscape, standing on height 0.
Shape Painting(float width, float height, Paint sky, Paint land);
Shape Teapot(Paint paint);
Shape Jar(float height, Paint filling, Paint lid = White);
Shape HousePlant(float height, Paint pot);
/// A trough of flowers for a window sill.
Shape WindowBox(float width, Paint trough, Paint petals);
/// Courses of bricks to lay over a wall, whose colour shows as the mortar.
Shape Brickwork(float width, int courses, Paint paint);

}  // namespace kestrapine::content
