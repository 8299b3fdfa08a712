#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

struct Stratum {
  float thickness;
  Paint paint;
};

/// A cut-out base whose top lies at height 0. The strata are listed from the top, which overhangs a little.
Shape Plinth(const Outline& outline, const std::vector<Stratum>& strata);
/// Craggy rock with a level top of turf or snow.
Shape Crag(const Outline& outline, float height, Paint rock, Paint turf, int seed = 0);
/// Boards that run along x.
Shape Planks(float width, float depth, int count, Paint paint, float thickness = 0.12f);
/// Chequered in two colours.
Shape Tiles(int columns, int rows, float size, Paint even, Paint odd);
/// One flat stone at each point.
Shape SteppingStones(const Path& points, float radius, Paint paint);
/// Rises towards -z from its foot at z = 0.
Shape Stairs(int steps, Vec3 stepSize, Paint paint);
/// A copy at each point, each turned and sized a little differently.
Shape Strewn(const Shape& shape, const Path& points);

}  // namespace kestrapine::content
