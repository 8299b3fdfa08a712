/*
 * Assembles a person from a `Figure`: legs, trunk with hips, two arms and a head with hair and
 * hat. The helpers for limbs work on the +x side and `Person` mirrors them. Hair and hat are
 * modelled around the centre of the head, which `Person` then raises to 1.1.
 */
#include "content/props/People.h"

namespace kestrapine::content {
namespace {

constexpr float HeadRadius = 0.27f;

Shape Leg(const Figure& figure) {
  const Paint paint = figure.wearsSkirt ? figure.skin : figure.bottom;
  const float reach = figure.sits ? 0.3f : 0;
  // Sitting, the thigh runs forward at 0.42 and the shin drops at z = 0.3. With a tube radius of
  // 0.085 the thigh's underside is at 0.335, which matches `SeatHeight`.
  const Path path = figure.sits ? Path{{0, 0.42f, 0}, {0, 0.42f, 0.22f}, {0, 0.35f, reach}, {0, 0.06f, reach}}
                                : Path{{0, 0.45f, 0}, {0, 0.06f, 0}};
  return (Tube(path, 0.085f, paint).Smooth(70) +
          Box({0.17f, 0.1f, 0.25f}, Ink, 0.03f).At(0, 0, reach + 0.03f))
      .At(0.1f, 0, 0);
}

Shape Arm(const Figure& figure, Vec3 hand) {
  // The shoulder is fixed, so a distant hand stretches the arm rather than moving the body.
  return Horn({{0.14f, 0.79f, 0}, hand}, 0.08f, 0.06f, figure.top).Smooth(70) +
         Ball(0.07f, figure.skin, 6).Smooth(70).At(hand);
}

Shape HairOf(const Figure& figure) {
  // Tilted back to leave the face free.
  const Shape crown = Dome(HeadRadius + 0.03f, figure.hair).Pitched(-28).Up(0.01f) +
                      Ball(0.24f, figure.hair, 8).At(0, -0.02f, -0.07f);
  switch (figure.hairStyle) {
    case Hair::Long:
      return crown + Ball(0.27f, figure.hair, 8).Scaled(1.08f, 1.2f, 0.75f).At(0, -0.12f, -0.12f);
    case Hair::Bun:
      return crown + Ball(0.13f, figure.hair, 8).At(0, 0.3f, -0.16f);
    case Hair::Pigtails:
      return crown + Ball(0.11f, figure.hair, 8).Scaled(1, 1.4f, 1).At(0.32f, -0.08f, -0.08f).MirroredX();
    // Short hair is the crown alone, which the other styles only add to.
    case Hair::Short:
      break;
  }
  return crown;
}

Shape HatOf(const Figure& figure) {
  const Paint paint = figure.hatPaint;
  switch (figure.hat) {
    case Hat::Cap:
      return Dome(0.31f, paint).Scaled(1, 0.85f, 1) +
             Slab(Oval(0.4f, 0.4f, 10), 0.04f, paint.Shaded(0.8f)).At(0, 0.01f, 0.25f);
    case Hat::Straw:
      return Lathe({{0.48f, 0}, {0.28f, 0.07f}, {0.24f, 0.24f}, {0, 0.28f}}, paint) +
             Cylinder(0.295f, 0.07f, Coral).Up(0.06f);
    case Hat::Beanie:
      return Dome(0.3f, paint).Up(0.02f) + Torus(0.28f, 0.055f, paint.Shaded(0.85f), 12, 4).Up(0.04f) +
             Ball(0.08f, White, 6).Up(0.36f);
    case Hat::Chef:
      return Lathe({{0.29f, 0}, {0.26f, 0.2f}, {0.35f, 0.3f}, {0.3f, 0.42f}, {0, 0.46f}}, paint);
    case Hat::None:
      break;
  }
  // No hat is an empty shape, so `Head` can add the result without a check.
  return {};
}

Shape Head(const Figure& figure) {
  Shape head = Ball(HeadRadius, figure.skin, 12) + HairOf(figure) +
               Ball(0.032f, Ink, 6).Scaled(1, 1.35f, 1).At(0.1f, -0.01f, 0.24f).MirroredX() +
               Ball(0.045f, Pink, 6).At(0.155f, -0.085f, 0.175f).MirroredX();
  if (figure.hasBeard) head += Ball(0.19f, figure.hair, 8).Scaled(1.1f, 0.8f, 0.9f).At(0, -0.19f, 0.12f);
  // Smoothing is applied before the hat is added, so the hat keeps its own edges. The hat is
  // lifted first and then tilted about the centre of the head.
  return head.Smooth(70) + HatOf(figure).Up(0.09f).Pitched(-12);
}

}  // namespace

Shape Person(const Figure& figure) {
  const Shape hips =
      Taper(figure.wearsSkirt ? 0.3f : 0.2f, 0.2f, figure.wearsSkirt ? 0.22f : 0.15f, figure.bottom, 10);
  const Shape trunk = Lathe({{0.22f, 0.48f}, {0.2f, 0.76f}, {0.09f, 0.88f}}, figure.top, 10) +
                      hips.Up(0.49f - hips.Extent().max.y);
  return Leg(figure).MirroredX() + trunk.Scaled(1, 1, 0.82f).Smooth() + Arm(figure, figure.rightHand) +
         Arm(figure, figure.leftHand).Scaled(-1, 1, 1) + Head(figure).Up(1.1f);
}

}  // namespace kestrapine::content
