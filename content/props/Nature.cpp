/*
 * Builds trees, bushes, flowers, rocks, wood and fire. `Foliage` is the leafy clump behind the
 * leafy trees and bushes, and `LeafBlade` supplies petals as well as leaves. Where a builder takes
 * a seed, its smaller parts use the seeds that follow, so that neighbouring clumps or rocks
 * differ. Plants are mostly modelled one unit high and scaled last.
 */
#include "content/props/Nature.h"

namespace kestrapine::content {

Shape Pine(float height, Paint needles) {
  constexpr int Tiers = 4;
  Shape pine = Taper(0.06f, 0.04f, 0.25f, DarkWood, 7);
  for (int tier = 0; tier < Tiers; ++tier) {
    // Radii shrink from 0.29 to 0.125. The tiers are 0.3 high but only 0.185 apart, so they
    // overlap, and the last ends at 0.15 + 0.555 + 0.3, about 1. Only that one closes to a point;
    // the others stay open at the top, inside the next tier.
    const float radius = 0.29f - 0.055f * tier;
    const float tip = tier == Tiers - 1 ? 0 : radius * 0.3f;
    pine += Lathe({{radius * 0.8f, 0}, {radius, 0.03f}, {tip, 0.3f}}, needles.Shaded(0.86f + 0.07f * tier), 8)
                .FadedUp(needles.Shaded(1.2f + 0.05f * tier))
                .Mottled(0.04f)
                .Turned(tier * 22)
                .Up(0.15f + 0.185f * tier);
  }
  return pine.Scaled(height);
}

Shape Foliage(float radius, Paint leaves, int seed) {
  return Blob(radius, leaves.Shaded(0.85f), seed, 0.09f)
      .Scaled(1, 0.86f, 1)
      .FadedUp(leaves.Shaded(1.14f))
      .Mottled(0.035f);
}

Shape LeafyTree(float height, Paint leaves, int seed, Paint bark) {
  Shape tree =
      Lathe({{0.075f, 0}, {0.045f, 0.07f}, {0.032f, 0.6f}}, bark, 7) + Foliage(0.25f, leaves, seed).Up(0.78f);
  for (int bough = 0; bough < 3; ++bough) {
    // Boughs are 120 degrees apart and climb by 0.045. The seed turns the whole set, so trees with
    // different seeds fork in different directions.
    const Vec3 end = Around(0.19f, bough * 120 + seed * 50) + AxisUp * (0.54f + 0.045f * bough);
    tree += Rod({0, 0.26f + 0.04f * bough, 0}, end, 0.02f, bark, 5);
    tree += Foliage(0.165f, leaves.Shaded(0.94f + 0.04f * bough), seed + bough + 1).At(end);
  }
  return tree.Scaled(height);
}

Shape Bush(float radius, Paint leaves, int seed) {
  return (Foliage(1, leaves, seed).Up(0.55f) +
          Foliage(0.65f, leaves.Shaded(1.07f), seed + 1).At(0.85f, 0.35f, 0.3f) +
          Foliage(0.55f, leaves.Shaded(0.93f), seed + 2).At(-0.7f, 0.3f, 0.55f))
      .Warped([](Vec3 point) { return Vec3(point.x, std::max(point.y, 0.0f), point.z); })
      .Scaled(radius);
}

Shape BerryBush(float radius, Paint leaves, Paint berries, int seed) {
  Shape bush = Bush(radius, leaves, seed);
  for (int berry = 0; berry < 9; ++berry) {
    // Repeats the main clump's squash and lift so that berries sit on its surface; change them
    // together. Successive berries climb by 7 degrees and turn by 137, which scatters them: the
    // first is 18 degrees up, the ninth 74 degrees up at a turn of 1096, or 16.
    bush += Blob(0.14f, berries, 0, 0, 0)
                .At(0, 0, 0.97f)
                .Pitched(-18 - 7 * berry)
                .Turned(137 * berry)
                .Scaled(1, 0.88f, 1)
                .Up(0.55f)
                .Scaled(radius);
  }
  return bush;
}

Shape LeafBlade(float length, Paint paint) {
  // The first and last sections are one point repeated four times, to match the four points of the
  // rim. The blade thus closes to a keel below and a ridge above.
  const Path rim{{0, 0, 1}, {0.3f, 0.05f, 0.42f}, {0, 0, 0}, {-0.3f, 0.05f, 0.42f}};
  return Loft({Path(4, {0, -0.04f, 0.45f}), rim, Path(4, {0, 0.07f, 0.45f})}, paint).Scaled(length);
}

Shape Blossom(float radius, Paint petals, Paint heart, int petalCount) {
  // Petals narrow as their number grows: 5 are widened by 1.4, and 7 keep their width. The count
  // must not be 0.
  return LeafBlade(radius, petals).Scaled(7.0f / petalCount, 1, 1).Pitched(-14).Ring(petalCount) +
         Dome(radius * 0.3f, heart, 6).Up(radius * 0.08f);
}

Shape Daisy(float height, Paint petals, Paint heart) {
  return (Rod({0, 0, 0}, {0, 1, 0.06f}, 0.03f, DarkLeaf, 4) +
          LeafBlade(0.42f).Pitched(-35).Turned(70).Up(0.2f).Ring(2) +
          Blossom(0.36f, petals, heart).Pitched(18).At(0, 1, 0.06f))
      .Scaled(height);
}

Shape FlowerClump(Paint petals, Paint heart) {
  return Tuft(0.3f) + Daisy(0.62f, petals, heart).Turned(45).At(-0.1f, 0, -0.1f) +
         Daisy(0.46f, petals, heart).Turned(100).At(0.22f, 0, 0) +
         Daisy(0.38f, petals, heart).At(-0.02f, 0, 0.23f);
}

Shape Tuft(float height, Paint paint) {
  const Shape blade = Cone(0.14f, 1, paint.Shaded(0.9f), 3).FadedUp(paint.Shaded(1.25f));
  // The side blades sink by 0.02 to keep their tilted feet in the ground.
  return (blade + blade.Scaled(0.75f).Pitched(28).At(0, -0.02f, 0.1f).Ring(3)).Scaled(height);
}

Shape Mushroom(float height, Paint cap) {
  // Its top is at 0.5, the radius of the cap, so its edge just breaks the surface. Spots are
  // squashed along with the cap to stay on it.
  const Shape spot = Cylinder(0.08f, 0.03f, White, 5).Up(0.47f);
  return (Taper(0.2f, 0.14f, 0.6f, Cream, 7) +
          (Dome(0.5f, cap, 10) + spot.Pitched(52).Ring(5) + spot).Scaled(1, 0.85f, 1).Up(0.56f))
      .Scaled(height);
}

Shape Boulder(float radius, Paint paint, int seed) {
  return Blob(1, paint.Shaded(0.86f), seed, 0.17f)
      .Warped([](Vec3 point) {
        // Maps -1 to -0.55, clamped to 0, and 1 to 1.15, clamped to 1.05, which levels the foot
        // and trims the top.
        return Vec3(point.x, glm::clamp(point.y * 0.85f + 0.3f, 0.0f, 1.05f), point.z * 0.85f);
      })
      .FadedUp(paint.Shaded(1.1f))
      .Mottled(0.04f)
      .Scaled(radius);
}

Shape Rocks(float radius, Paint paint, int seed) {
  return Boulder(radius, paint, seed) +
         Boulder(radius * 0.55f, paint.Shaded(1.06f), seed + 1).At(radius, 0, radius * 0.45f) +
         Boulder(radius * 0.36f, paint.Shaded(0.95f), seed + 2).At(-radius * 0.35f, 0, radius);
}

Shape Stump(float radius, float height) {
  return Lathe({{radius * 1.3f, 0}, {radius * 1.03f, height * 0.3f}, {radius, height - 0.015f}}, DarkWood, 9)
             .Mottled() +
         Cylinder(radius * 0.85f, 0.015f, PaleWood, 9).Up(height - 0.015f);
}

Shape Log(float radius, float length) {
  // The paler core is 0.03 longer and shows at both ends. Centring comes before the roll, and the
  // lift by `radius` after it, to rest the log on the ground.
  return (Cylinder(radius, length, DarkWood.Shaded(1.15f), 8, 0).Mottled() +
          Cylinder(radius * 0.78f, length + 0.03f, PaleWood, 8, 0).Up(-0.015f))
      .Up(-length / 2)
      .Rolled(90)
      .Up(radius);
}

Shape Flame(float height) {
  const Shape tongue =
      Lathe({{0.12f, 0}, {0.3f, 0.25f}, {0.18f, 0.58f}, {0, 1}}, Glow(0xFFD54A), 6).FadedUp(Glow(0xFF5A26));
  // Three smaller copies lean outward around the central tongue.
  return (tongue + tongue.Scaled(0.6f).Pitched(20).At(0, 0.02f, 0.16f).Ring(3)).Scaled(height);
}

}  // namespace kestrapine::content
