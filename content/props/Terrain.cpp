/*
 * Builds ground pieces: layered bases, rock, floors, steps and scattered copies. Plinth, Planks,
 * Tiles, Stairs and Strewn each place one piece per turn of a loop and add it to a growing Shape,
 * while Crag stacks rings and lofts them into one rock. SteppingStones leaves its scattering to
 * Strewn.
 */
#include "content/props/Terrain.h"

namespace kestrapine::content {

Shape Plinth(const Outline& outline, const std::vector<Stratum>& strata) {
  constexpr float Overhang = 0.08f;
  Shape plinth;
  float depth = 0;
  for (const Stratum& stratum : strata) {
    // True for the first stratum alone, provided its thickness is above 0. That one keeps the full
    // outline, and those below are inset.
    const bool isTop = depth == 0;
    depth += stratum.thickness;
    const Shape layer = isTop ? Slab(outline, stratum.thickness, stratum.paint, Overhang)
                              : Slab(Inset(outline, Overhang), stratum.thickness, stratum.paint);
    // The depth already includes this layer, so thicknesses of 0.2 and 0.5 span 0 to -0.2 and -0.2
    // to -0.7.
    plinth += layer.FadedDown(stratum.paint.Shaded(0.88f)).Up(-depth);
  }
  return plinth;
}

Shape Crag(const Outline& outline, float height, Paint rock, Paint turf, int seed) {
  constexpr float TurfThickness = 0.22f;
  constexpr float CourseHeight = 0.6f;
  const float rockHeight = height - TurfThickness;
  // A height of 2.5 leaves 2.28 of rock, which makes 3 courses of 0.76 each.
  const int courses = std::max(static_cast<int>(rockHeight / CourseHeight), 2);
  std::vector<Path> rings;
  for (int course = 0; course <= courses; ++course) {
    const float share = static_cast<float>(course) / courses;
    // The inset runs from -0.35 at the foot, which widens it, to 0.1 at the top, where the turf
    // juts out past the rock.
    Path& ring = rings.emplace_back(Level(Inset(outline, 0.1f - 0.45f * (1 - share)), rockHeight * share));
    // The top ring is left unshaken so that the turf meets a level edge; the foot is shaken only
    // sideways, so it stays flat too.
    if (course == courses) break;
    for (Vec3& point : ring) {
      point +=
          Vec3(Noise(point, seed), course == 0 ? 0 : Noise(point, seed + 1), Noise(point, seed + 2)) * 0.17f;
    }
  }
  return Loft(rings, rock).FadedDown(rock.Shaded(0.78f)).Mottled(0.07f) +
         Slab(outline, TurfThickness, turf, 0.07f).Up(rockHeight);
}

Shape Planks(float width, float depth, int count, Paint paint, float thickness) {
  const float pitch = depth / count;
  Shape planks;
  for (int index = 0; index < count; ++index) {
    const Vec3 place(0, 0, (index + 0.5f) * pitch - depth / 2);
    planks +=
        Box({width, thickness, pitch - 0.02f}, paint.Shaded(1 + 0.06f * Noise(place)), 0.025f).At(place);
  }
  return planks;
}

Shape Tiles(int columns, int rows, float size, Paint even, Paint odd) {
  // Corners 1.36 sizes apart across the diagonal give sides of about 0.96 sizes, which leaves a
  // narrow joint between tiles.
  const Outline square = Oval(size * 1.36f, size * 1.36f, 4);
  Shape tiles;
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec3 place = Vec3(column - (columns - 1) / 2.0f, 0, row - (rows - 1) / 2.0f) * size;
      const Paint paint = ((column + row) % 2 == 0 ? even : odd).Shaded(1 + 0.04f * Noise(place));
      tiles += Loft({Level(square, 0), Level(square, 0.04f, 0.95f)}, paint).Turned(45).At(place);
    }
  }
  return tiles;
}

Shape SteppingStones(const Path& points, float radius, Paint paint) {
  const Outline stone = Oval(radius * 2.2f, radius * 1.7f, 7);
  return Strewn(Loft({Level(stone, 0), Level(stone, 0.06f, 0.86f)}, paint), points);
}

Shape Stairs(int steps, Vec3 stepSize, Paint paint) {
  Shape stairs;
  for (int step = 0; step < steps; ++step) {
    // Each block reaches down to the ground: with steps 0.2 high, the third is 0.6 high.
    stairs += Box({stepSize.x, stepSize.y * (step + 1), stepSize.z}, paint.Shaded(step % 2 == 0 ? 1 : 0.95f),
                  0.035f)
                  .At(0, 0, -(step + 0.5f) * stepSize.z);
  }
  return stairs;
}

// Size and turn come from the point itself, not its place in the list, and apply about the shape's
// own origin before it is moved.
Shape Strewn(const Shape& shape, const Path& points) {
  Shape strewn;
  for (Vec3 point : points)
    strewn += shape.Scaled(1 + 0.18f * Noise(point, 1)).Turned(180 * Noise(point)).At(point);
  return strewn;
}

}  // namespace kestrapine::content
