/*
 * Builds scenery by joining simple solids. Cumulus, Crystals, Streamer and SnowyFir are modelled
 * near unit size and scaled last, so their inner numbers are shares of the requested radius or
 * height. ArchedWindow and Cascade work in final units, and Parcel has one fixed size.
 */
#include "content/props/Storybook.h"

#include "content/props/Nature.h"

namespace kestrapine::content {

Shape Cumulus(float radius, Paint underside, int seed) {
  const Shape puffs = Blob(1, White, seed, 0.04f).Up(0.35f) +
                      Blob(0.7f, White, seed + 1, 0.04f).At(1.05f, 0.15f, 0.15f) +
                      Blob(0.6f, White, seed + 2, 0.04f).At(-1.05f, 0.12f, 0.1f) +
                      Blob(0.6f, White, seed + 3, 0.04f).At(-0.25f, 0.05f, 0.75f) +
                      Blob(0.62f, White, seed + 4, 0.04f).At(0.3f, 0.05f, -0.8f);
  // For a negative height the greater value is the product, so -0.5 becomes -0.15 and the
  // underside flattens; positive heights stay as they are.
  return puffs.Warped([](Vec3 point) { return Vec3(point.x, std::max(point.y, point.y * 0.3f), point.z); })
      .Smooth(70)
      .FadedDown(underside)
      .Scaled(radius);
}

Shape Parcel(Paint paper, Paint ribbon) {
  return Box({0.4f, 0.34f, 0.4f}, paper) + Box({0.42f, 0.36f, 0.09f}, ribbon) +
         Box({0.09f, 0.36f, 0.42f}, ribbon) + LeafBlade(0.22f, ribbon).Pitched(-35).Ring(4).Up(0.36f);
}

Shape Crystals(float height, Paint foot, Paint tip) {
  const Shape shard = Lathe({{0.11f, -0.05f}, {0.18f, 0.72f}, {0, 1}}, foot, 5).FadedUp(tip).Mottled(0.12f);
  return (shard + shard.Scaled(0.66f).Pitched(30).At(0, 0, 0.1f).Turned(100) +
          shard.Scaled(0.5f).Pitched(38).At(0, 0, 0.1f).Turned(-20) +
          shard.Scaled(0.58f).Pitched(34).At(0, 0, 0.1f).Turned(220))
      .Scaled(height);
}

Shape Streamer(float height, Paint cloth) {
  const Outline flag{{0, 0.55},    {-0.3, 0.56},  {-0.5, 0.68}, {-0.85, 0.7},
                     {-0.5, 0.88}, {-0.28, 0.86}, {0, 0.95}};
  return (Cylinder(0.03f, 1, Gold, 4) + Panel(flag, 0.03f, cloth)).Scaled(height);
}

Shape SnowyFir(float height, Paint needles) {
  constexpr int Tiers = 4;
  Shape fir = Taper(0.06f, 0.04f, 0.2f, DarkWood, 6);
  for (int tier = 0; tier < Tiers; ++tier) {
    const float radius = 0.3f - 0.058f * tier;
    const Outline hem = Star(radius, radius * 0.82f, 6);
    const Outline drift = Star(radius * 0.84f, radius * 0.6f, 6);
    const Shape boughs = Loft({Level(hem, 0), Level(hem, 0.28f, 0)}, needles.Shaded(0.9f + 0.08f * tier));
    const Shape snow = Loft({Level(drift, 0.075f), Level(drift, 0.32f, 0)}, Snow);
    // A six-pointed star repeats every 60 degrees, so turning by 30 sets each tier's points over
    // the gaps below. The top tier starts at 0.68 and its snow ends 0.32 higher, at 1, which makes
    // the scaled fir `height` high.
    fir += (boughs + snow).Turned(tier * 30).Up(0.11f + 0.19f * tier);
  }
  return fir.Scaled(height);
}

Shape ArchedWindow(float width, float height, Paint frame, Paint pane) {
  constexpr float Border = 0.05f;
  // Lowering the frame by one border keeps the pane's sill at height 0.
  return Panel(Archway(width + 2 * Border, height + 2 * Border), 0.1f, frame).Up(-Border) +
         Decal(Archway(width, height), pane).At(0, 0, 0.05f);
}

Shape Cascade(float width, float drop, float reach) {
  constexpr int Strands = 5;
  constexpr int Steps = 7;
  constexpr std::array<Paint, Strands> Blues{0x4CC3F0, 0x9BE6FB, 0x3DB2EC, 0x7ADAF7, 0x4CC3F0};
  // Strands stand 0.2 of the width apart but are 0.272 across, so neighbours overlap.
  const float radius = width / Strands * 0.68f;
  Shape cascade;
  for (int strand = 0; strand < Strands; ++strand) {
    Path fall;
    for (int step = 0; step <= Steps; ++step) {
      const float time = static_cast<float>(step) / Steps;
      // Cubing the time keeps the water nearly level before it plunges: at 4/7 of the reach it has
      // fallen less than a fifth of the drop. The path starts one radius down so that the strand's
      // top lies near height 0.
      fall.emplace_back(0, -radius - drop * time * time * time, reach * time);
    }
    cascade += Horn(fall, radius, radius * 1.15f, Blues[strand], 5).At((strand - 2) * width / Strands, 0, 0);
  }
  return cascade.Smooth(80).FadedDown(0xDDF6FF);
}

}  // namespace kestrapine::content
