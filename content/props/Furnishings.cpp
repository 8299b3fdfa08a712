/*
 * Builds indoor furniture, tableware, wall hangings and surface dressing from primitives. Some
 * builders work in real sizes with fixed trim, such as the cabinet and the table, so they suit
 * only sizes well above that trim. Others, such as the clock, the jar and the plant, are modelled
 * at unit size and scaled at the end.
 */
#include "content/props/Furnishings.h"

#include <algorithm>

#include "content/props/Nature.h"
#include "content/props/People.h"

namespace kestrapine::content {

Shape DiningChair(Paint frame, Paint seat) {
  // The arc has the same radius, 0.2, as the offset of the posts, so its ends land on them; the
  // posts rise to 0.69 and overlap it by 0.01.
  const Shape back = Tube(Arc(0.2, 0, 180, 5), 0.035, frame, 4).Up(0.68) +
                     Box({0.06, 0.69, 0.06}, frame).At(0.2, 0, 0).MirroredX() +
                     Box({0.04, 0.54, 0.03}, frame).Row(2, {0.14, 0, 0}).Up(0.32);
  return back.At(0, 0, -0.2) + Box({0.06, 0.28, 0.06}, frame).At(0.17, 0, 0.15).MirroredX() +
         Box({0.44, 0.09, 0.42}, seat, 0.03).Up(SeatHeight - 0.09);
}

Shape RoundTable(float radius, float height, Paint cloth) {
  const Outline hem = Scalloped(radius * 1.06, radius * 0.08, 10);
  // The pedestal stops 0.1 below the top, hidden by the cloth that hangs to 0.18 below. Its
  // profile keeps rising only while `height` is over 0.22.
  return Lathe({{radius * 0.5, 0}, {0.06, 0.12}, {0.06, height - 0.1}}, DarkWood, 8) +
         Loft({Level(hem, height - 0.18), Level(hem, height - 0.01, 0.95)}, cloth) +
         Cylinder(radius * 0.8, 0.01, White, 14).Up(height - 0.01);
}

Shape Cabinet(Vec3 size, int columns, int rows, Paint paint, Paint top) {
  // The grid leaves 0.1 of the width and 0.2 of the height free. A front of 1.3 by 1 with 3
  // columns and 2 rows has cells of 0.4 by 0.4. Both counts must be at least 1, as they divide.
  const Vec2 cell((size.x - 0.1) / columns, (size.y - 0.2) / rows);
  const Shape front = Box({cell.x - 0.07, cell.y - 0.06, 0.04}, paint.Shaded(1.15)).Up(0.03 - cell.y / 2) +
                      Ball(0.045, Gold, 4).At(0, 0, 0.04);
  return Box(size - Vec3(0, 0.08, 0), paint, 0.02) +
         Box({size.x + 0.1, 0.08, size.z + 0.1}, top, 0.025).Up(size.y - 0.08) +
         front.Row(columns, {cell.x, 0, 0}).Row(rows, {0, cell.y, 0}).At(0, size.y / 2 - 0.02, size.z / 2);
}

Shape WallShelf(float width, Paint paint) {
  // Drawn in the xy plane towards -x; the quarter turn makes it point to +z, out from the wall.
  const Shape bracket = Panel({{0, 0}, {0, -0.22}, {-0.24, 0}}, 0.05, paint.Shaded(0.8)).Turned(90);
  return (Box({width, 0.07, 0.34}, paint).At(0, 0, 0.17) + bracket.At(width * 0.36, 0, 0).MirroredX())
      .Up(-0.07);
}

Shape WallClock(float radius, Paint rim) {
  // An oblong has its foot at the origin, so the hands turn about the centre of the face.
  const Shape hands = Decal(Oblong(0.1, 0.68), Ink).Rolled(-8) + Decal(Oblong(0.12, 0.48), Ink).Rolled(130);
  return ((Cylinder(0.95, 0.15, White, 14, 0) + Torus(0.95, 0.14, rim, 14, 4).Up(0.15)).Pitched(90) +
          hands.At(0, 0, 0.19))
      .Scaled(radius);
}

Shape Painting(float width, float height, Paint sky, Paint land) {
  const Outline hills{{-0.4, 0.12}, {0.4, 0.12}, {0.4, 0.36}, {0.15, 0.58}, {-0.08, 0.36}, {-0.4, 0.5}};
  // Rail centres lie at 0.07 and 0.93 with a radius of 0.07, so the frame fills exactly 0 to 1 and
  // the final scaling gives the requested size. Depth is not scaled.
  const Shape frame = Rod({-0.5, 0, 0}, {0.5, 0, 0}, 0.07, Gold).Row(2, {0, 0.86, 0}).Up(0.5) +
                      Rod({0.44, 0, 0}, {0.44, 1, 0}, 0.06, Gold).MirroredX();
  return (Box({0.9, 0.9, 0.06}, Gold).At(0, 0.05, 0.03) + frame.At(0, 0, 0.09) +
          Decal(Oblong(0.8, 0.76), sky).At(0, 0.12, 0.06) + Decal(hills, land).At(0, 0, 0.07) +
          Decal(Oval(0.16, 0.18, 8), White).At(-0.18, 0.7, 0.07))
      .Scaled(width, height, 1);
}

Shape Teapot(Paint paint) {
  return Egg({0.15, 0.125, 0.15}, paint, 8).Up(0.115) + Ball(0.04, Gold, 4).Up(0.26) +
         Horn({{0.11, 0.08, 0}, {0.2, 0.13, 0}, {0.25, 0.23, 0}}, 0.04, 0.02, paint, 4) +
         Tube(Arc(0.075, 70, 290, 4), 0.02, Gold, 4).At(-0.16, 0.13, 0);
}

Shape Jar(float height, Paint filling, Paint lid) {
  return (Lathe({{0.34, 0}, {0.38, 0.62}, {0.28, 0.8}}, filling, 8) + Cylinder(0.35, 0.2, lid, 8, 0).Up(0.8))
      .Scaled(height);
}

Shape HousePlant(float height, Paint pot) {
  const Shape leaf = LeafBlade(0.55, DarkLeaf).FadedUp(Leaf);
  // The steep inner leaves set the height: 0.31 + 0.55 * 1.3 * sin 66° is about 0.96.
  return (Lathe({{0.13, 0}, {0.2, 0.26}, {0.18, 0.32}}, pot, 8) +
          leaf.Scaled(0.8).Pitched(-35).Ring(5).Up(0.31) +
          leaf.Scaled(0.9, 1, 1.3).Pitched(-66).Ring(4).Turned(30).Up(0.31))
      .Scaled(height);
}

Shape WindowBox(float width, Paint trough, Paint petals) {
  // At least two plants, spread evenly: a width of 1 gives 4 at a spacing of 0.25, and 0.3 gives 2
  // at 0.15.
  const int count = std::max(static_cast<int>(width / 0.24), 2);
  const Shape plant = Blob(0.14, Leaf, 0, 0.1, 0) + Blob(0.08, petals, 1, 0, 0).At(0, 0.11, 0.06);
  return Box({width, 0.2, 0.28}, trough).At(0, -0.2, 0.14) +
         plant.Row(count, {width / count, 0, 0}).At(0, 0.04, 0.16);
}

Shape Brickwork(float width, int courses, Paint paint) {
  constexpr float CourseHeight = 0.25, Joint = 0.04;
  // Bricks are stretched to fit whole ones into the width: 2.2 gives 4 of 0.55. The width must be
  // at least 0.5 for the count to reach 1.
  const int count = static_cast<int>(width / 0.5);
  const float length = width / count;
  Shape bricks;
  for (int course = 0; course < courses; ++course) {
    const int stagger = course % 2;
    for (int brick = 0; brick < count + stagger; ++brick) {
      const float start = (brick - stagger / 2.0f) * length;
      // Odd courses start half a brick early and have one brick more. Clipping to the wall leaves
      // a half brick at both ends, here 0 to 0.275 and 1.925 to 2.2.
      const float from = std::max(start, 0.0f), to = std::min(start + length, width);
      const Vec3 place((from + to - width) / 2, course * CourseHeight + Joint / 2, 0);
      bricks += Decal(Oblong(to - from - Joint, CourseHeight - Joint), paint.Shaded(1 + 0.1 * Noise(place)))
                    .At(place);
    }
  }
  return bricks;
}

}  // namespace kestrapine::content
