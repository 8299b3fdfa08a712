#include "content/props/Buildings.h"

namespace kestrapine::content {

Shape GabledWalls(Vec3 size, float rise, Paint paint) {
  const float half = size.z / 2;
  const Outline end{{-half, 0}, {half, 0}, {half, size.y}, {0, size.y + rise}, {-half, size.y}};
  return Panel(end, size.x, paint, 0.03f).Turned(90).FadedDown(paint.Shaded(0.92f)).Up(0.01f) +
         Box({size.x + 0.1f, 0.2f, size.z + 0.1f}, Stone);
}

Shape GabledRoof(float width, float depth, float rise, Paint paint, int courses) {
  constexpr float Overhang = 0.22f;
  const float slope = glm::length(Vec2(depth / 2, rise)) + Overhang;
  const float course = slope / courses;
  const int tilesAcross = std::max(static_cast<int>(width / 0.45f), 1);
  const float tileWidth = (width + 2 * Overhang) / tilesAcross;
  Shape side = Box({width + Overhang * 1.6f, 0.07f, slope - 0.04f}, paint.Shaded(0.7f)).At(0, 0, slope / 2);
  for (int row = 0; row < courses; ++row) {
    for (int column = 0; column < tilesAcross; ++column) {
      const Vec3 place((column - (tilesAcross - 1) / 2.0f) * tileWidth, 0.07f, (row + 0.5f) * course);
      side += Box({tileWidth - 0.02f, 0.07f, course + 0.04f}, paint.Shaded(1 + 0.08f * Noise(place)))
                  .Pitched(-8)
                  .At(place);
    }
  }
  const Vec3 ridgeEnd(width / 2 + Overhang + 0.03f, 0.1f, 0);
  return (side.Pitched(glm::degrees(glm::atan(rise, depth / 2))).MirroredZ() +
          Rod(ridgeEnd * Vec3(-1, 1, 1), ridgeEnd, 0.11f, paint.Shaded(0.82f)))
      .Up(rise);
}

Shape Casement(float width, float height, Paint frame, Paint pane) {
  return Box({width, height, 0.04f}, pane).FadedDown(pane.Shaded(0.82f)).At(0, 0, 0.02f) +
         Box({0.07f, height, 0.1f}, frame).At(width / 2, 0, 0.05f).MirroredX() +
         Box({0.04f, height, 0.07f}, frame).At(0, 0, 0.035f) +
         Box({width, 0.04f, 0.06f}, frame).At(0, height / 2, 0.03f) +
         Box({width + 0.14f, 0.07f, 0.12f}, frame).At(0, height, 0.06f) +
         Box({width + 0.2f, 0.07f, 0.17f}, frame).At(0, -0.07f, 0.085f);
}

Shape Shutters(float windowWidth, float height, Paint paint) {
  const float width = windowWidth * 0.42f;
  return (Box({width, height, 0.05f}, paint) +
          Box({width * 0.7f, 0.04f, 0.08f}, paint.Shaded(0.8f)).Row(3, {0, height / 4, 0}).Up(height / 2))
      .At((windowWidth + width) / 2 + 0.04f, 0, 0.03f)
      .MirroredX();
}

Shape Porthole(float radius, Paint frame, Paint pane) {
  return (Cylinder(radius, 0.04f, pane, 10) + Torus(radius, radius * 0.22f, frame, 10, 4).Up(0.04f))
      .Pitched(90);
}

Shape Door(float width, float height, Paint paint, Paint frame) {
  return Panel(Archway(width + 0.18f, height + 0.09f), 0.08f, frame).At(0, 0, 0.04f) +
         Panel(Archway(width, height), 0.12f, paint).At(0, 0, 0.06f) +
         Box({0.02f, height - width * 0.2f, 0.02f}, paint.Shaded(0.78f))
             .Row(2, {width / 3, 0, 0})
             .At(0, 0, 0.12f) +
         Ball(0.045f, Gold, 6).At(width * 0.32f, height * 0.45f, 0.15f);
}

Shape Awning(float width, float reach, Paint even, Paint odd, int stripes) {
  const float stripe = width / stripes;
  const Vec3 hem(0, -reach * 0.4f, reach);
  Shape awning;
  for (int index = 0; index < stripes; ++index) {
    const Paint paint = index % 2 == 0 ? even : odd;
    awning += (Beam({0, 0, 0}, hem, stripe, 0.05f, paint) +
               Panel(Archway(stripe, stripe * 0.5f + 0.08f), 0.04f, paint).Rolled(180).At(hem))
                  .At((index + 0.5f) * stripe - width / 2, 0, 0);
  }
  return awning;
}

Shape Chimney(float height, Paint paint) {
  return Box({0.42f, height, 0.42f}, paint) +
         Box({0.54f, 0.14f, 0.54f}, paint.Shaded(0.82f)).Up(height - 0.06f) +
         Cylinder(0.13f, 0.2f, Iron, 8).Up(height + 0.08f);
}

Shape PicketFence(float length, Paint paint) {
  const int count = static_cast<int>(length / 0.26f) + 1;
  const Outline picket{{-0.075f, 0}, {0.075f, 0}, {0.075f, 0.52f}, {0, 0.63f}, {-0.075f, 0.52f}};
  return Panel(picket, 0.05f, paint).Row(count, {(length - 0.2f) / (count - 1), 0, 0}) +
         Box({length, 0.07f, 0.05f}, paint.Shaded(0.9f)).Row(2, {0, 0.24f, 0}).At(0, 0.26f, -0.05f);
}

Shape Railing(const Path& posts, float height, Paint paint) {
  Shape railing;
  for (std::size_t index = 0; index < posts.size(); ++index) {
    railing += Cylinder(height * 0.085f, height, paint, 6).At(posts[index]);
    if (index == 0) continue;
    railing += Rod(posts[index - 1], posts[index], height * 0.05f, paint, 4)
                   .Row(2, {0, height * 0.4f, 0})
                   .Up(height * 0.65f);
  }
  return railing;
}

}  // namespace kestrapine::content
