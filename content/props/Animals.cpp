#include "content/props/Animals.h"

namespace kestrapine::content {
namespace {

Shape Eyes(Vec3 place, float radius = 0.024f) {
  return Egg(Vec3(radius), Ink, 6).At(place).MirroredX();
}

Shape PointedEars(Paint fur, Paint inside, float height) {
  return (Cone(0.085f, height, fur, 4) + Cone(0.05f, height * 0.72f, inside, 4).At(0, 0.01f, 0.035f))
      .Rolled(-20)
      .At(0.1f, 0.1f, 0)
      .MirroredX();
}

/// Without eyes.
Shape CatHead(Paint fur, Paint bib) {
  return Egg({0.2f, 0.165f, 0.17f}, fur, 12) + PointedEars(fur, Pink, 0.16f) +
         Egg({0.085f, 0.055f, 0.06f}, bib, 8).At(0, -0.055f, 0.13f) +
         Egg({0.022f, 0.016f, 0.016f}, Pink, 6).At(0, -0.025f, 0.185f);
}

Shape SittingBody(Paint fur, Paint bib) {
  return Egg({0.18f, 0.25f, 0.19f}, fur).Up(0.24f) + Egg({0.11f, 0.16f, 0.1f}, bib, 8).At(0, 0.28f, 0.11f) +
         (Egg({0.1f, 0.12f, 0.15f}, fur, 8).At(0.13f, 0.115f, -0.02f) +
          Egg({0.055f, 0.05f, 0.08f}, bib, 6).At(0.07f, 0.045f, 0.17f))
             .MirroredX();
}

}  // namespace

Shape SittingCat(Paint fur, Paint bib) {
  const Path tail =
      Curve({{0, 0.06f, -0.14f}, {0.14f, 0.06f, -0.3f}, {0.24f, 0.22f, -0.3f}, {0.2f, 0.4f, -0.26f}}, 3);
  return SittingBody(fur, bib) + (CatHead(fur, bib) + Eyes({0.085f, 0.02f, 0.145f})).At(0, 0.56f, 0.04f) +
         Tube(tail, 0.04f, fur).Smooth(70);
}

Shape SleepingCat(Paint fur, Paint bib) {
  const Shape closedEye =
      Tube(Arc(0.032f, 200, 340, 3), 0.008f, Ink, 4).Turned(24).At(0.085f, 0.035f, 0.153f);
  const Path tail = Curve(
      {{-0.3f, 0.07f, -0.08f}, {-0.38f, 0.06f, 0.12f}, {-0.25f, 0.06f, 0.28f}, {-0.06f, 0.06f, 0.31f}}, 3);
  const Shape stripe =
      Tube(Arc(1, 35, 145, 6), 0.07f, fur.Shaded(0.8f), 4).Turned(90).Scaled(0.4f, 0.158f, 0.235f);
  return (Egg({0.33f, 0.18f, 0.26f}, fur, 12) + stripe.Row(2, {0.11f, 0, 0}).At(-0.03f, 0.008f, 0))
             .At(-0.04f, 0.16f, -0.03f) +
         (CatHead(fur, bib) + closedEye.MirroredX()).Rolled(-12).Turned(15).At(0.2f, 0.19f, 0.15f) +
         Tube(tail, 0.055f, fur).Smooth(70) + Egg(Vec3(0.062f), bib, 8).At(tail.back()) +
         Egg({0.055f, 0.045f, 0.08f}, bib, 8).Row(2, {0.2f, 0, -0.05f}).At(0.24f, 0.04f, 0.29f);
}

Shape Fox() {
  constexpr Paint Fur = 0xEE7A34;
  const Shape head = Egg({0.2f, 0.16f, 0.17f}, Fur) + PointedEars(Fur, Ink, 0.24f) +
                     Eyes({0.085f, 0.035f, 0.14f}) +
                     Cone(0.115f, 0.22f, White, 8).Pitched(95).At(0, -0.045f, 0.08f) +
                     Egg(Vec3(0.028f), Ink, 6).At(0, -0.06f, 0.29f);
  const Shape tail = Lathe({{0.04f, 0}, {0.14f, 0.22f}, {0.12f, 0.38f}, {0, 0.58f}}, Fur, 8)
                         .Painted(White, [](Vec3 center, Vec3) { return center.y > 0.38f; });
  return SittingBody(Fur, White) + head.At(0, 0.57f, 0.04f) +
         tail.Smooth().Pitched(-55).Turned(-45).At(0.05f, 0.08f, -0.13f);
}

Shape Dog(Paint fur, Paint ears) {
  const Shape head = Egg({0.18f, 0.17f, 0.17f}, fur) +
                     Egg({0.09f, 0.07f, 0.11f}, White, 8).At(0, -0.05f, 0.15f) +
                     Egg(Vec3(0.033f), Ink, 6).At(0, -0.02f, 0.255f) + Eyes({0.075f, 0.045f, 0.14f}) +
                     Egg({0.045f, 0.13f, 0.08f}, ears, 6).Rolled(18).At(0.19f, 0, 0).MirroredX();
  return SittingBody(fur, White) + head.At(0, 0.58f, 0.04f) +
         Torus(0.125f, 0.03f, Coral, 10, 4).At(0, 0.43f, 0.02f) +
         Horn({{0, 0.08f, -0.14f}, {0, 0.14f, -0.28f}, {0, 0.3f, -0.34f}}, 0.05f, 0.025f, ears);
}

Shape Rabbit(Paint fur) {
  const Shape ear =
      Egg({0.04f, 0.15f, 0.028f}, fur, 6) + Egg({0.022f, 0.11f, 0.02f}, Pink, 6).At(0, 0, 0.014f);
  const Shape head = Egg({0.125f, 0.115f, 0.13f}, fur) +
                     ear.Rolled(-12).At(0.065f, 0.21f, -0.02f).MirroredX() +
                     Eyes({0.07f, 0.025f, 0.095f}, 0.02f) + Egg(Vec3(0.02f), Pink, 6).At(0, -0.015f, 0.13f);
  return Egg({0.16f, 0.16f, 0.2f}, fur).Up(0.15f) + head.At(0, 0.31f, 0.13f) +
         Egg(Vec3(0.07f), White, 6).At(0, 0.12f, -0.21f) +
         Egg({0.045f, 0.035f, 0.08f}, fur, 6).At(0.08f, 0.03f, 0.15f).MirroredX();
}

Shape Bird(Paint body, Paint wings, Paint beak) {
  return Egg({0.125f, 0.12f, 0.2f}, body, 8).Up(0.22f) + Egg(Vec3(0.1f), body, 8).At(0, 0.39f, 0.12f) +
         Cone(0.04f, 0.14f, beak, 5).Pitched(95).At(0, 0.38f, 0.19f) + Eyes({0.065f, 0.42f, 0.18f}, 0.018f) +
         Cone(0.08f, 0.2f, wings, 4).Scaled(1, 1, 0.4f).Pitched(-72).At(0, 0.24f, -0.15f) +
         (Egg({0.04f, 0.075f, 0.17f}, wings, 6).At(0.11f, 0.245f, -0.04f) +
          Cylinder(0.014f, 0.14f, beak, 4).At(0.05f, 0, 0) +
          Box({0.06f, 0.02f, 0.09f}, beak).At(0.05f, 0, 0.025f))
             .MirroredX();
}

Shape Fish(Paint paint) {
  return Egg({0.085f, 0.045f, 0.19f}, paint, 6).At(0, 0.045f, 0.05f) +
         Egg(Vec3(0.016f), Ink, 4).At(0, 0.075f, 0.16f) +
         Slab({{0, -0.1f}, {0.09f, -0.26f}, {-0.09f, -0.26f}}, 0.02f, paint.Shaded(0.8f)).Up(0.035f);
}

Shape Crab(Paint paint) {
  const Shape side =
      Tube({{0.1f, 0.09f, 0}, {0.23f, 0.11f, 0}, {0.29f, 0, 0}}, 0.018f, paint, 4).Row(3, {0, 0, 0.07f}) +
      Rod({0.1f, 0.1f, 0.06f}, {0.2f, 0.2f, 0.17f}, 0.022f, paint, 4) +
      Egg({0.06f, 0.075f, 0.05f}, paint, 6).At(0.21f, 0.24f, 0.18f) +
      Egg(Vec3(0.036f), White, 6).At(0.055f, 0.18f, 0.08f);
  return Egg({0.17f, 0.075f, 0.13f}, paint, 8).Up(0.1f) + side.MirroredX() +
         Eyes({0.055f, 0.19f, 0.108f}, 0.017f);
}

}  // namespace kestrapine::content
