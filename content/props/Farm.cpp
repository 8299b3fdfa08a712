/*
 * Builds animals, flowers, a poplar and farmyard objects by adding coloured primitives into one
 * `Shape`. The four-legged animals share `FourLegs`, and their bodies hang low enough to bury the
 * tops of the legs. Flowers and the poplar are modelled about one unit tall with the foot at
 * height 0 and are scaled by `height` last, so their inner numbers are fractions of the height.
 */
#include "content/props/Farm.h"

namespace kestrapine::content {
namespace {

constexpr Paint Straw = 0xF2C655;

Shape FourLegs(Vec3 hip, float radius, Paint paint, Paint hoof) {
  // `hip.y` is the length of the leg, not the height of its top: the leg starts 0.06 up, so the
  // cow's 0.36 ends at 0.42. The hoof is 0.07 high and overlaps it by 0.01. One leg is placed at
  // +x, +z, and the two mirrorings make it four.
  return (Cylinder(radius, hip.y, paint, 5, 0).Up(0.06) + Cylinder(radius * 1.1, 0.07, hoof, 5, 0))
      .At(hip.x, 0, hip.z)
      .MirroredX()
      .MirroredZ();
}

Shape Stalk() {
  // The tip at 0.8 ends inside the blooms that the flowers below put on it, so moving it means
  // moving them too.
  return Cone(0.06, 0.8, DarkLeaf, 3) + Cone(0.11, 0.58, Leaf, 3).Pitched(25).Ring(2);
}

Shape BeadEyes(Vec3 place, Paint paint = Ink) {
  return Ball(0.03, paint, 4).At(place).MirroredX();
}

}  // namespace

Shape Cow(Paint hide, Paint patches) {
  // The patches must stand proud of the hide to show. The body reaches x = 0.29 and height 0.91,
  // while the first patch reaches 0.16 + 0.15 = 0.31 and 0.57 + 0.36 = 0.93.
  const Shape markings = Box({0.3, 0.36, 0.36}, patches, 0.1).At(0.16, 0.57, -0.2) +
                         Box({0.3, 0.42, 0.3}, patches, 0.1).At(-0.16, 0.51, 0.12) +
                         Box({0.62, 0.2, 0.2}, patches, 0.06).At(0, 0.46, 0.24);
  // Modelled around its own origin and moved into place below. The second, lower pair of beads
  // sits on the muzzle.
  const Shape head = Box({0.4, 0.4, 0.38}, hide, 0.09) +
                     Box({0.42, 0.22, 0.22}, Pink, 0.07).At(0, -0.02, 0.19) + BeadEyes({0.1, 0.27, 0.19}) +
                     BeadEyes({0.08, 0.1, 0.29}, Coral) +
                     (Egg({0.11, 0.05, 0.04}, patches, 6).At(0.27, 0.28, -0.04) +
                      Cone(0.045, 0.16, Straw, 4).Rolled(-20).At(0.12, 0.37, 0))
                         .MirroredX();
  return FourLegs({0.18, 0.36, 0.32}, 0.085, hide, Ink) + Box({0.58, 0.58, 1}, hide, 0.14).Up(0.33) +
         markings + head.At(0, 0.7, 0.58) + Taper(0.08, 0.04, 0.13, Gold, 5).At(0, 0.54, 0.58) +
         Horn({{0, 0.8, -0.48}, {0, 0.72, -0.58}, {0.05, 0.4, -0.6}}, 0.02, 0.045, patches, 4);
}

Shape Sheep() {
  const Shape head = Egg({0.11, 0.13, 0.15}, Iron, 6) +
                     Egg({0.08, 0.03, 0.04}, Iron, 4).At(0.15, 0.04, -0.04).MirroredX() +
                     Blob(0.11, White, 2, 0.1, 0).At(0, 0.11, -0.03) + BeadEyes({0.055, 0.03, 0.1}, White);
  return FourLegs({0.12, 0.2, 0.17}, 0.04, Iron, Ink) +
         Blob(0.3, White, 1, 0.13).Scaled(1, 0.88, 1.25).Up(0.42) + head.At(0, 0.55, 0.38);
}

Shape Pig() {
  // The snout is a cylinder laid along z. It starts at 0.31, inside the body, and ends at 0.41,
  // past the body's 0.35.
  return FourLegs({0.12, 0.14, 0.17}, 0.055, Pink, Clay) + Egg({0.25, 0.23, 0.35}, Pink, 8).Up(0.33) +
         Cylinder(0.09, 0.1, Pink.Shaded(0.85), 6, 0).Pitched(90).At(0, 0.32, 0.31) +
         BeadEyes({0.1, 0.43, 0.26}) +
         Cone(0.08, 0.15, Pink.Shaded(0.9), 3).Pitched(25).At(0.13, 0.48, 0.17).MirroredX();
}

Shape Hen(Paint feathers) {
  return Egg({0.14, 0.13, 0.17}, feathers, 6).Up(0.2) +
         Egg({0.08, 0.11, 0.08}, feathers, 6).At(0, 0.35, 0.1) +
         Egg({0.025, 0.06, 0.07}, Coral, 4).At(0, 0.47, 0.1) +
         Cone(0.03, 0.08, Gold, 3).Pitched(90).At(0, 0.37, 0.16) +
         Egg({0.04, 0.13, 0.08}, feathers.Shaded(0.8), 4).Pitched(-30).At(0, 0.32, -0.16) +
         Cylinder(0.018, 0.1, Gold, 3).At(0.05, 0, 0).MirroredX();
}

Shape Tulip(float height, Paint petals) {
  const Shape cup = Lathe({{0, 0.56}, {0.2, 0.69}, {0.16, 1}, {0, 0.88}}, petals.Shaded(0.9), 5)
                        .FadedUp(petals.Shaded(1.15));
  return (cup + Stalk()).Scaled(height);
}

Shape Hyacinth(float height, Paint petals) {
  const Shape spike =
      Lathe({{0, 0.25}, {0.17, 0.38}, {0.12, 0.75}, {0, 1.05}}, petals, 5).FadedUp(petals.Shaded(1.3));
  return (spike.Mottled(0.08) + Stalk()).Scaled(height);
}

Shape Daffodil(float height, Paint petals) {
  const Shape bloom = Slab(Star(0.36, 0.25), 0.1, petals) + Taper(0.05, 0.1, 0.1, 0xFFA52A, 4).Up(0.1);
  return (bloom.Pitched(8).Up(0.78) + Stalk()).Scaled(height);
}

Shape Allium(float height, Paint petals) {
  return (Blob(0.24, petals, 0, 0, 0).Up(0.85) + Stalk()).Scaled(height);
}

Shape Poplar(float height, Paint leaves) {
  // A unit ball squeezed to a half-height of 0.43 and centred at 0.57 puts the treetop at about 1,
  // before the roughness of the blob.
  const Shape crown =
      Blob(1, leaves.Shaded(0.8), 3, 0.1).Scaled(0.17, 0.43, 0.17).FadedUp(leaves.Shaded(1.2));
  return (Taper(0.035, 0.025, 0.3, DarkWood, 6) + crown.Mottled(0.04).Up(0.57)).Scaled(height);
}

Shape HayBale(float radius) {
  // Made upright at radius 1, centred by the drop of 0.8, laid along z, then lifted by its radius
  // to rest on the ground. The lift must come before the scaling. The darker core is 0.06 longer
  // and so shows 0.03 at both ends.
  return (Cylinder(1, 1.6, Straw, 10, 0.14).Mottled() +
          Cylinder(0.55, 1.66, Straw.Shaded(0.85), 8, 0).Up(-0.03) +
          Cylinder(1.03, 0.1, Clay, 10, 0).Row(2, {0, 0.7, 0}).Up(0.75))
      .Up(-0.8)
      .Pitched(90)
      .Up(1)
      .Scaled(radius);
}

Shape MilkChurn() {
  return Lathe({{0.17, 0}, {0.17, 0.34}, {0.1, 0.44}, {0.13, 0.53}, {0, 0.57}}, Steel, 8) +
         Cylinder(0.18, 0.08, Blue, 8).Up(0.2);
}

Shape Scarecrow() {
  // The cone is rolled so that its tip points inward to x = 0.4, inside the sleeve, and its wide
  // end forms the straw hand at 0.6.
  const Shape sleeve =
      Rod({0, 1.02, 0}, {0.45, 1.05, 0}, 0.08, Blue) + Cone(0.1, 0.2, Straw, 5).Rolled(90).At(0.6, 1.05, 0);
  return Cylinder(0.04, 0.7, DarkWood, 5) + Taper(0.26, 0.1, 0.2, Straw, 7).Up(0.48) +
         Taper(0.25, 0.15, 0.52, Blue, 7).Up(0.6) + sleeve.MirroredX() +
         Torus(0.11, 0.05, Coral, 6, 4).Up(1.13) + Ball(0.2, Cream, 8).Up(1.32) +
         BeadEyes({0.07, 1.35, 0.17}) + Cone(0.035, 0.16, Clay, 4).Pitched(90).At(0, 1.29, 0.17) +
         Lathe({{0.38, 0}, {0.18, 0.06}, {0.04, 0.36}}, DarkWood, 8).Rolled(8).Up(1.43);
}

}  // namespace kestrapine::content
