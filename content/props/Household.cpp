/*
 * Builds tables, seats, books and vessels that stand on height 0. Most are modelled with a height,
 * width or radius of 1 and scaled last, so their numbers are proportions; `Table` and `Book`
 * instead derive their thicknesses from `size.y`. `BookRow` reuses `Book` by tipping it upright.
 */
#include "content/props/Household.h"

namespace kestrapine::content {

Shape Table(Vec3 size, Paint top, Paint legs) {
  const float board = size.y * 0.13f, leg = size.y * 0.085f;
  // For a height of 1 the top fills 0.87 to 1, the rail under it 0.74 to 0.87, and the legs end at
  // 0.87. The rail has a positive size only if x and z exceed 0.34 of the height.
  return Slab(RoundedRectangle(size.x, size.z, board * 1.5f, 3), board, top, board * 0.25f)
             .Up(size.y - board) +
         Box({size.x - leg * 4, board, size.z - leg * 4}, legs, 0).Up(size.y - 2 * board) +
         Taper(leg * 0.7f, leg * 1.1f, size.y - board, legs, 8)
             .At(size.x / 2 - leg * 2.4f, 0, size.z / 2 - leg * 2.4f)
             .MirroredX()
             .MirroredZ();
}

Shape Stool(float height, Paint seat, Paint legs) {
  // The legs lean inward and are about 0.43 from the axis at height 0.35, where the ring of radius
  // 0.42 joins them.
  return (Cylinder(0.6f, 0.2f, seat, 10).Up(0.8f) +
          Rod({0, 0.01f, 0.5f}, {0, 0.82f, 0.33f}, 0.08f, legs, 5).Ring(4) +
          Torus(0.42f, 0.045f, legs, 4, 4).Up(0.35f))
      .Scaled(height);
}

Shape Cushion(float width, Paint paint) {
  const Outline square = RoundedRectangle(1, 1, 0.16f, 2);
  return (Loft({Level(square, 0, 0.82f), Level(square, 0.06f), Level(square, 0.12f),
                Level(square, 0.18f, 0.82f), Level(square, 0.2f, 0.5f)},
               paint)
              .Smooth() +
          Ball(0.05f, Cream, 6).At(0, 0.09f, 0.66f).Turned(45).Ring(4))
      .Scaled(width);
}

Shape Book(Vec3 size, Paint cover) {
  const float board = size.y * 0.16f;
  // The spine is added beyond `size.z`, so the book is deeper than asked by one board thickness.
  return Box({size.x, board, size.z}, cover, 0).Row(2, {0, size.y - board, 0}).Up((size.y - board) / 2) +
         Box(size * Vec3(0.93f, 0.7f, 0.93f), Cream, 0).Up(board) +
         Box({size.x, size.y, board}, cover, 0).At(0, 0, (size.z + board) / 2) +
         Box({size.x * 0.1f, size.y * 0.7f, 0.02f}, Cream, 0).At(size.x * 0.25f, board, size.z / 2 + board);
}

Shape BookRow(float height, const std::vector<Paint>& covers) {
  const float thickness = height * 0.22f;
  Shape row;
  for (int index = 0; index < std::ssize(covers); ++index) {
    // Rolling a book by 90 degrees lays its thickness towards -x, so `place` is its right-hand
    // edge, hence the `+ 1`. Four books of thickness t get edges at -t, 0, t and 2t, which centres
    // the row. An empty list gives an empty shape.
    const Vec3 place((index + 1 - covers.size() / 2.0f) * thickness, 0, 0);
    const float length = height * (0.88f + 0.12f * Noise(place));
    // Rolling leaves half of the book below 0, so `Grounded` has to come before `At`.
    row += Book({length, thickness * 0.94f, height * 0.7f}, covers[index]).Rolled(90).Grounded().At(place);
  }
  return row;
}

Shape Mug(float height, Paint paint, Paint drink) {
  return (Lathe({{0.38f, 0}, {0.45f, 0.1f}, {0.45f, 1}, {0.36f, 1}, {0.36f, 0.7f}}, paint, 10) +
          Cylinder(0.37f, 0.1f, drink, 10).Up(0.72f) +
          Tube(Arc(0.27f, -90, 90, 4), 0.07f, paint, 4).At(0.42f, 0.52f, 0))
      .Scaled(height);
}

Shape Dish(float radius, Paint paint) {
  return Lathe({{0.6f, 0}, {1, 0.14f}, {0.97f, 0.19f}, {0.7f, 0.1f}}, paint, 16).Scaled(radius);
}

Shape Bowl(float radius, Paint paint, Paint filling) {
  return (Lathe({{0.45f, 0}, {0.45f, 0.1f}, {0.85f, 0.35f}, {1, 0.75f}, {0.9f, 0.75f}, {0.8f, 0.45f}},
                paint) +
          Cylinder(0.86f, 0.1f, filling).Up(0.5f))
      .Scaled(radius);
}

Shape Bottle(float height, Paint paint) {
  return (Lathe({{0.15f, 0}, {0.18f, 0.04f}, {0.18f, 0.52f}, {0.07f, 0.72f}, {0.07f, 0.92f}}, paint, 8) +
          Cylinder(0.195f, 0.24f, Cream, 8, 0).Up(0.18f) + Cylinder(0.08f, 0.08f, Gold, 8).Up(0.92f))
      .Scaled(height);
}

Shape FlowerPot(float height, Paint paint) {
  return (Lathe({{0.4f, 0}, {0.54f, 0.74f}, {0.62f, 0.76f}, {0.62f, 1}, {0.52f, 1}, {0.5f, 0.8f}}, paint) +
          Cylinder(0.515f, 0.08f, DarkWood.Shaded(0.8f)).Up(0.82f))
      .Scaled(height);
}

Shape Bucket(float height, Paint paint) {
  return (Lathe({{0.38f, 0}, {0.52f, 1}, {0.45f, 1}, {0.34f, 0.15f}}, paint, 10) +
          Tube(Arc(0.52f, 0, 180, 6), 0.035f, Iron, 4).Pitched(25).Up(0.92f))
      .Scaled(height);
}

}  // namespace kestrapine::content
