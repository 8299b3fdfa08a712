/*
 * Models street furniture from simple solids. StreetLamp sets a Lantern on its post, and Bunting
 * gives Garland a function that makes each pennant, while Garland works out where it hangs and how
 * it tilts. Both wheels are modelled lying flat and then pitched upright.
 */
#include "content/props/Street.h"

#include "content/props/People.h"

namespace kestrapine::content {
namespace {

Shape Garland(Vec3 from, Vec3 to, int count, const std::function<Shape(int)>& ornament) {
  // The loop reads up to line[count + 1], so the path must hold both ends and one inner point for
  // each ornament, count + 2 points in all.
  const Path line = Sag(from, to, glm::distance(from, to) * 0.11f, count + 1);
  Shape garland = Tube(line, 0.016f, Iron, 4);
  for (int index = 0; index < count; ++index) {
    const Vec3 along = glm::normalize(line[index + 2] - line[index]);
    // The roll matches the slope while the ornament still lies along x; only then is it turned to
    // the line's heading and moved. For a line along +z the heading is atan(-1, 0), a turn of -90
    // degrees.
    garland += ornament(index)
                   .Rolled(glm::degrees(glm::asin(along.y)))
                   .Turned(glm::degrees(glm::atan(-along.z, along.x)))
                   .At(line[index + 1]);
  }
  return garland;
}

}  // namespace

Shape Lantern(Paint metal) {
  return (Taper(0.14f, 0.14f, 0.05f, metal, 4) + Taper(0.11f, 0.16f, 0.27f, LampLight, 4).Up(0.05f) +
          Rod({0, 0.04f, 0.115f}, {0, 0.33f, 0.165f}, 0.016f, metal, 4).Ring(4) +
          Lathe({{0.22f, 0.32f}, {0.05f, 0.45f}, {0.04f, 0.5f}}, metal, 4))
      .Turned(45);
}

Shape StreetLamp(float height, Paint metal) {
  // The lantern, 0.5 high and scaled by 1.3, takes the top 0.65. The height must exceed 1.3, or
  // the profile's point at post - 0.1 no longer lies above the one at 0.55.
  const float post = height - 0.65f;
  return Lathe({{0.17f, 0},
                {0.15f, 0.14f},
                {0.08f, 0.22f},
                {0.05f, 0.55f},
                {0.04f, post - 0.1f},
                {0.12f, post}},
               metal, 8) +
         Lantern(metal).Scaled(1.3f).Up(post);
}

// The rod's top, at 1.7, is brought to the origin before the scaling, so the hanging point stays
// there for every radius.
Shape PaperLantern(float radius, Paint paper) {
  return (Ball(1, paper, 10).Scaled(1, 1.2f, 1).Gored(paper.Shaded(0.9f), 10).FadedUp(paper.Shaded(0.85f)) +
          Cylinder(0.48f, 2.5f, Ink, 8, 0).Up(-1.25f) + Rod({0, 1.2f, 0}, {0, 1.7f, 0}, 0.07f, Ink, 4))
      .Up(-1.7f)
      .Scaled(radius);
}

Shape Bench(float length, Paint paint) {
  const Shape end = Box({0.07f, SeatHeight - 0.06f, 0.07f}, Iron).Row(2, {0, 0, 0.32f}) +
                    Beam({0, SeatHeight - 0.1f, -0.2f}, {0, SeatHeight + 0.44f, -0.3f}, 0.07f, 0.05f, Iron);
  return end.At(length / 2 - 0.14f, 0, 0).MirroredX() +
         Box({length, 0.06f, 0.13f}, paint).Row(3, {0, 0, 0.15f}).Up(SeatHeight - 0.06f) +
         Box({length, 0.14f, 0.05f}, paint)
             .Row(2, {0, 0.18f, 0})
             .Pitched(-10)
             .At(0, SeatHeight + 0.22f, -0.21f);
}

Shape Crate(float size, Paint paint) {
  const Paint batten = paint.Shaded(1.15f);
  // Each side brings one corner post, and Ring supplies the other three. Post and battens reach
  // 0.5 from the middle, so the crate ends up `size` wide.
  const Shape side = Box({0.14f, 1, 0.14f}, batten, 0).At(0.43f, 0, 0.43f) +
                     Box({0.72f, 0.13f, 0.1f}, batten, 0).Row(2, {0, 0.87f, 0}).At(0, 0.435f, 0.45f) +
                     Beam({-0.38f, 0.1f, 0.45f}, {0.38f, 0.9f, 0.45f}, 0.06f, 0.12f, batten);
  return (Box({0.88f, 0.95f, 0.88f}, paint.Shaded(0.9f), 0) + side.Ring(4)).Scaled(size);
}

Shape Barrel(float height, Paint paint) {
  return (Lathe({{0.32f, 0}, {0.41f, 0.3f}, {0.41f, 0.7f}, {0.32f, 1}, {0.27f, 1}, {0.27f, 0.94f}}, paint)
              .Gored(paint.Shaded(0.9f), 12) +
          Cylinder(0.425f, 0.07f, Iron).Row(2, {0, 0.46f, 0}).Up(0.465f))
      .Scaled(height);
}

Shape Signpost(Paint upper, Paint lower) {
  const Outline arrow{{-0.35f, -0.11f}, {0.35f, -0.11f}, {0.5f, 0}, {0.35f, 0.11f}, {-0.35f, 0.11f}};
  const Shape writing = Box({0.42f, 0.04f, 0.08f}, White).Up(-0.02f);
  // The lower arrow is offset before it is turned, so its -0.08 in z becomes 0.08 in x, beside the
  // post.
  return Box({0.11f, 1.35f, 0.11f}, DarkWood) +
         (Panel(arrow, 0.06f, upper) + writing).Rolled(6).At(0.05f, 1.13f, 0.08f) +
         (Panel(arrow, 0.06f, lower) + writing).Rolled(-4).At(0, 0.83f, -0.08f).Turned(-90);
}

Shape Parasol(float radius, float height, Paint even, Paint odd) {
  const Shape canopy = Lathe({{1, -0.07f}, {1, 0}, {0.6f, 0.24f}, {0, 0.38f}}, even, 10).Gored(odd, 10);
  // Lowering the canopy by its own 0.38 before scaling pins its peak to the top of the pole,
  // whatever the radius.
  return Cylinder(0.035f, height, White, 6) + canopy.Up(-0.38f).Scaled(radius).Up(height) +
         Ball(0.06f, odd, 6).Up(height + 0.03f);
}

Shape Bunting(Vec3 from, Vec3 to, int count, const std::vector<Paint>& paints) {
  return Garland(from, to, count, [&](int index) {
    // With three paints, index 4 takes the second. `paints` must hold at least one colour if any
    // pennant is to hang.
    return Panel({{-0.12f, 0}, {0.12f, 0}, {0, -0.3f}}, 0.02f, paints[index % paints.size()]);
  });
}

Shape Tyre(float radius, Paint hub) {
  return (Cylinder(1, 0.62f, Ink, 14, 0.16f).Up(-0.31f) + Cylinder(0.6f, 0.68f, hub, 14, 0).Up(-0.34f) +
          Ball(0.42f, Steel, 8))
      .Pitched(90)
      .Scaled(radius);
}

Shape SpokedWheel(float radius, Paint rim, Paint spokes) {
  return (Torus(0.92f, 0.09f, rim, 16, 4) + Rod({0, 0, 0}, {0, 0, 0.9f}, 0.045f, spokes, 4).Ring(8) +
          Cylinder(0.17f, 0.26f, rim, 8).Up(-0.13f))
      .Pitched(90)
      .Scaled(radius);
}

}  // namespace kestrapine::content
