/*
 * Models toys in fixed proportions from simple solids, resting at about height 0. Symmetrical
 * parts are built once on the positive side and mirrored, and parts on the centre line are added
 * after the mirroring. RockingHorse stands a Pony on runners, and ToyEngine and ToyCarriage share
 * the same Undercarriage.
 */
#include "content/props/Toys.h"

namespace kestrapine::content {
namespace {

Shape Undercarriage(Paint wheels) {
  // The axle's height equals the wheel's radius, 0.13, so the wheels touch height 0. Mirroring in
  // x and z makes four of one.
  const Shape wheel = Cylinder(0.13, 0.06, wheels, 8, 0).Pitched(90).At(0.26, 0.13, 0.22);
  return Box({1, 0.08, 0.12}, Ink).Up(0.13) + wheel.MirroredX().MirroredZ();
}

}  // namespace

Shape TeddyBear(Paint fur, Paint bow) {
  // Everything here sits at positive x and gains its twin from MirroredX. The cone's tip points
  // inwards and reaches the middle, so the two cones meet as a bow.
  const Shape side = Egg({0.09, 0.09, 0.05}, fur, 6).At(0.18, 0.92, 0) +
                     Ball(0.028, Ink, 4).At(0.09, 0.77, 0.19) +
                     Egg({0.08, 0.17, 0.08}, fur, 6).Rolled(40).At(0.27, 0.38, 0.06) +
                     Egg({0.11, 0.11, 0.18}, fur, 6).At(0.18, 0.1, 0.18) +
                     Egg({0.07, 0.075, 0.03}, Cream, 6).At(0.18, 0.11, 0.33) +
                     Cone(0.07, 0.13, bow, 4).Rolled(90).At(0.12, 0.53, 0.18);
  return Egg({0.25, 0.29, 0.22}, fur, 8).Up(0.28) + Egg({0.24, 0.21, 0.21}, fur).Up(0.73) + side.MirroredX() +
         Egg({0.1, 0.075, 0.07}, Cream, 6).At(0, 0.68, 0.18) + Ball(0.035, Ink, 4).At(0, 0.705, 0.245);
}

Shape Pony(Paint coat, Paint mane, Paint saddle) {
  const Shape legs = Rod({0.18, 0.42, 0.07}, {0.32, 0, 0.1}, 0.05, coat, 4).MirroredX().MirroredZ();
  // One bar 0.18 long runs through the head and shows on both sides as the eyes.
  const Shape head = Horn({{0.17, 0.48, 0}, {0.3, 0.84, 0}}, 0.12, 0.08, coat, 5) +
                     Horn({{0.24, 0.85, 0}, {0.52, 0.72, 0}}, 0.1, 0.06, coat, 5) +
                     Panel({{0.02, 0.55}, {0.2, 0.6}, {0.33, 1}, {0.15, 0.92}}, 0.07, mane) +
                     Box({0.04, 0.04, 0.18}, Ink).At(0.35, 0.81, 0);
  return Egg({0.33, 0.16, 0.15}, coat, 6).Up(0.46) + legs + head +
         Box({0.2, 0.2, 0.3}, saddle, 0).At(-0.06, 0.43, 0) +
         Horn({{-0.28, 0.52, 0}, {-0.43, 0.5, 0}, {-0.48, 0.22, 0}}, 0.03, 0.07, mane, 4);
}

Shape RockingHorse() {
  // The runners are the lowest 70 degrees of a circle of radius 1 about height 1.03. Below the
  // hooves, at x = 0.32, that circle lies at about 0.08, so lifting the pony by 0.09 sets it on
  // them.
  return Pony(White, Clay, Blue).Up(0.09) +
         Tube(Arc(1, 235, 305, 5), 0.04, Coral, 4).At(0, 1.03, 0.1).MirroredZ();
}

Shape TinRobot() {
  // Foot, arm and eye of one side. The eye's z of 0.1 is half the head's depth, which lays it on
  // the face.
  const Shape side = Box({0.1, 0.18, 0.13}, Coral, 0).At(0.07, 0, 0) +
                     Box({0.06, 0.2, 0.08}, Coral).At(0.18, 0.2, 0) +
                     Decal(Oval(0.06, 0.06, 6), Ink).At(0.055, 0.53, 0.1);
  return Box({0.29, 0.25, 0.2}, Teal, 0).Up(0.18) + Decal(Oblong(0.16, 0.12), Gold).At(0, 0.24, 0.1) +
         Box({0.23, 0.17, 0.2}, Steel, 0).Up(0.44) + Cone(0.03, 0.13, Coral, 4).Up(0.61) + side.MirroredX();
}

Shape ToyRocket() {
  // The nose cone repeats the hull's last radius and height, 0.17 at 0.72, so they join without a
  // step. The fins reach down to 0 while the hull starts at 0.12, so the rocket stands on its
  // fins.
  return Lathe({{0.1, 0.12}, {0.2, 0.4}, {0.17, 0.72}}, White, 8) + Cone(0.17, 0.3, Coral, 8).Up(0.72) +
         Panel({{0.1, 0.15}, {0.33, 0}, {0.3, 0.25}, {0.16, 0.42}}, 0.04, Coral).Ring(4).Turned(20) +
         Ball(0.08, Blue, 6).At(0, 0.54, 0.14);
}

Shape ToyBlock(float size, Paint paint) {
  return Box(Vec3(size), paint) +
         Decal(Star(size * 0.3, size * 0.14), White).At(0, size / 2, size / 2).Ring(4);
}

Shape Balloon(Vec3 middle, float radius, Paint paint) {
  // The string runs on to the balloon's middle, so its upper end is hidden inside.
  return Rod({0, 0, 0}, middle, 0.01, White, 3) + Egg(Vec3(1, 1.2, 1) * radius, paint, 8).At(middle);
}

Shape ToyEngine(Paint boiler, Paint cab) {
  // The body starts at 0.18, below the chassis top at 0.21, so no gap shows. The lit box is 0.03
  // wider than the cab and stands out as a window on both sides.
  return Undercarriage(Gold) + Cylinder(0.19, 0.55, boiler, 8, 0).Rolled(-90).At(-0.1, 0.38, 0) +
         Box({0.36, 0.5, 0.42}, cab, 0).At(-0.26, 0.18, 0) + Box({0.48, 0.07, 0.52}, Ink).At(-0.26, 0.68, 0) +
         Box({0.2, 0.18, 0.45}, LampLight, 0).At(-0.26, 0.44, 0) +
         Taper(0.05, 0.11, 0.25, Gold, 6).At(0.28, 0.54, 0) + Ball(0.08, LampLight, 4).At(0.47, 0.4, 0);
}

Shape ToyCarriage(Paint paint) {
  const Outline plan = RoundedRectangle(0.84, 0.42, 0.05, 1);
  // The walls rise to 0.46, step in to 0.85 of the plan as a rim, then drop to a floor at 0.3,
  // which leaves the carriage open on top.
  return Undercarriage(Gold) +
         Loft({Level(plan, 0.18), Level(plan, 0.46), Level(plan, 0.46, 0.85), Level(plan, 0.3, 0.85)}, paint);
}

}  // namespace kestrapine::content
