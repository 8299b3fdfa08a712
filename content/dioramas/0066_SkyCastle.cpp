// It is the princess's birthday, and nobody in the kingdom lights a candle as gently as the dragon.

#include "content/kit/Exhibit.h"
#include "content/kit/Spots.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Storybook.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds a floating island with a hexagonal castle, a river that falls over the rim and a dragon's
// birthday party. Ground builders share a few heights and bearings, so that rock, meadow, water
// and terrace meet; castle parts are stacked from matching radii and heights. Three Describe
// functions place castle, meadow and party in that order, with tab breaks between them, and the
// last Describe adds light, backdrop, a pony and unicorn pair and the balloon. Castle pieces are
// placed relative to Court, the rest mostly by coordinates or bearings round the island's middle,
// with the grass at height 0.
constexpr Paint Turf = 0x8AD15C;
constexpr Paint Cliff = 0xA48CC4;
constexpr Paint Ashlar = 0xFFF3E2;
constexpr Paint Trim = 0xDCC8CE;
constexpr Paint Royal = 0x4A6FE0;
constexpr Paint Rose = 0xF2608C;
constexpr Paint Scales = 0xF2553F;
constexpr Paint Belly = 0xFFDB8A;
constexpr Paint Haze = 0xE3C8F2;
constexpr float IslandRadius = 6.2f;
// The meadow is a slab of thickness -RiverBed lifted by RiverBed, which puts the grass at exactly
// 0 whatever the depth.
constexpr float RiverBed = -0.3f;
// Centre of the castle, with y as the height of its floor. Terrace and spring build this height in
// themselves and are shifted by x and z alone; adding y there would raise them twice.
constexpr Vec3 Court{-1.35, 1.1, -1.35};
// Turns the steps, carpet, gatehouse and sentries. The towers and curtain walls use literal
// bearings that fit 30, so they have to be changed along with it.
constexpr float GateBearing = 30;
// Middle of the river mouth, whose two banks meet the rim at about 62 and 74 degrees. The outline
// of the river holds these as coordinates and does not follow this constant.
constexpr float FallBearing = 68;
constexpr Vec3 Party{1.2, 0, 4.55};

/// Hangs below height 0.
Shape HangingRock(float radius, float depth, int sides, int seed) {
  // Relative widths from top to tip. The number of entries also sets the number of levels.
  constexpr std::array Widths{0.97f, 0.96f, 0.84f, 0.68f, 0.45f, 0.22f, 0.0f};
  std::vector<Path> rings;
  for (float width : Widths) {
    // Has to be read before emplace_back, after which the list is no longer empty.
    const bool isTop = rings.empty();
    // Multiplying by the float depth first keeps this out of integer division; dividing the two
    // sizes first would give 0 for each level but the last. With depth 6.4 the levels lie 6.4 / 6
    // = 1.07 apart.
    const float height = -depth * rings.size() / (Widths.size() - 1);
    Path& ring = rings.emplace_back(Level(Oval(2 * radius, 2 * radius, sides), height, width));
    // The top stays even so that it fits the ground laid on it, and the tip stays at exactly
    // -depth.
    if (isTop || width == 0) continue;
    // The noise scales points about the origin, so the same noise shifts a point further the
    // deeper or wider it lies.
    for (Vec3& point : ring) point *= Vec3(1) + Vec3(0.07f, 0.14f, 0.07f) * Noise(point, seed);
  }
  return Loft(rings, Cliff).FadedUp(0xD9A98F).FadedDown(0x6F62B8).Mottled(0.08f);
}

Shape MeadowAndRiver() {
  // Goes from one bank at the rim, round the inner end, to the other bank. The order matters,
  // because the meadow continues from the last point.
  const Outline river{{5.47, 2.91}, {4.3, 1.8},  {3.4, 0.9},  {2.4, 0.6}, {1.9, -0.4},
                      {2.3, -1.2},  {3.2, -1.1}, {3.9, -0.3}, {4.7, 0.8}, {5.96, 1.71}};
  Outline meadow = river;
  // Continues the river outline round the rim from 86 degrees, 12 past the second bank, to 410,
  // which is 50 degrees and 12 short of the first. Closing the polygon leaves the meadow with a
  // notch in the shape of the river. The sine moves the rim by up to 0.13 in or out.
  for (int bearing = 86; bearing < 420; bearing += 12) {
    const Vec3 point = Around(IslandRadius + 0.13f * glm::sin(bearing * 0.11f), bearing);
    meadow.emplace_back(point.x, point.z);
  }
  const Shape fall = Cascade(1.25f, 4.2f, 0.8f).At(0, 0, IslandRadius - 0.25f).Turned(FallBearing);
  // Falls from the terrace into the river's inner end. Turned by 82 degrees about Court, the foam
  // at 4.12 lands near (2.73, -0.78), inside the river outline.
  const Shape spring = Cascade(0.6f, Court.y, 0.85f).At(0, Court.y + 0.08f, 3.25f) +
                       Blob(0.17f, White, 0, 0.1f, 0).Row(4, {0.2f, 0, 0}).At(0, -0.08f, 4.12f);
  // The negative inset widens bed and water by 0.05, which tucks their edges under the banks.
  // Water fills -0.27 to -0.09, so its surface stays below the grass and above the painted bed.
  return Slab(meadow, -RiverBed, Turf, 0.08f).Up(RiverBed) +
         Patch(Inset(river, -0.05f), 0x2F8BEA).Up(RiverBed + 0.02f) +
         Slab(Inset(river, -0.05f), 0.18f, Water(0x3DBDF2)).Up(RiverBed + 0.03f) + fall +
         spring.Turned(82).At(Court.x, 0, Court.z);
}

Shape Island() {
  const Shape spur = HangingRock(1.3f, 3.4f, 6, 3).At(0, -1.2f, 4.3f);
  const Shape ivy =
      Horn({{0, -0.15f, 0}, {0.05f, -0.6f, 0.12f}, {-0.04f, -1.3f, 0.05f}}, 0.26f, 0.04f, Leaf, 4) +
      Horn({{0.35f, -0.15f, 0}, {0.36f, -0.8f, 0.1f}}, 0.22f, 0.05f, Turf, 4);
  // The terrace starts at the river bed and not at the grass: its radius of 3.5 overlaps the inner
  // end of the river, where a base at 0 would hang in the air. Its height of 1.4 brings the top to
  // Court.y. The five steps rise 0.225 each, 1.125 in all, just enough to cover the edge, and the
  // paving lies 0.012 higher than the turf to avoid flicker.
  const Shape terrace = Crag(Oval(7, 7, 16), Court.y - RiverBed, Trim.Shaded(0.9f), Turf, 4).Up(RiverBed) +
                        Patch(Oval(4.8f, 4.8f, 6), Trim).Turned(30).Up(Court.y + 0.012f) +
                        (Stairs(5, {1.1f, Court.y / 5 + 0.005f, 0.25f}, Ashlar).At(0, 0, 4.6f) +
                         Box({0.7f, 0.03f, 1}, Rose).At(0, Court.y, 2.87f))
                            .Turned(GateBearing);
  return HangingRock(IslandRadius, 6.4f, 18, 1).Up(RiverBed) + spur.Ring(5).Turned(30) +
         ivy.At(0, 0, IslandRadius - 0.1f).Ring(8).Turned(42) + MeadowAndRiver() +
         terrace.At(Court.x, 0, Court.z) +
         SteppingStones(
             {{1.3, 0, 2.95}, {1.9, 0, 2.9}, {2.5, 0, 2.7}, {3.1, 0, 2.4}, {3.6, 0, 2.1}, {5.1, 0, -0.1}},
             0.22f, Cream);
}

Shape Slit(float height) {
  return Decal(Archway(height * 0.5f, height), Navy);
}

Shape Battlement(float radius, int merlons) {
  return Lathe({{radius - 0.18f, 0}, {radius, 0.2f}, {radius, 0.4f}}, Trim) +
         Box({radius * 0.4f, 0.17f, 0.12f}, Ashlar, 0).At(0, 0.4f, radius - 0.09f).Ring(merlons);
}

Shape Spire(float radius, float height, Paint paint) {
  return Lathe({{radius, 0},
                {radius * 0.68f, height * 0.2f},
                {radius * 0.32f, height * 0.56f},
                {0.03f, height}},
               paint, 10)
      .FadedUp(paint.Shaded(1.3f))
      .Mottled(0.05f);
}

// The slits lie at cos(15) = 0.966 of the radius and are turned 15 degrees, the middle of a side
// on a 12-sided wall. They start 0.65 below the top, while the flared foot ends at 0.45, so a
// shaft shorter than 1.1 would sink them into the flare. The keep's chamber is exactly 1.1.
Shape Shaft(float radius, float height) {
  return Lathe({{radius * 1.18f, 0}, {radius, 0.45f}, {radius, height}}, Ashlar).FadedDown(Trim) +
         Slit(0.4f).At(0, height - 0.65f, radius * 0.966f).Turned(15).Ring(4);
}

std::vector<SubPiece> WallTower() {
  // Heights add up: 2.2 for the shaft, 0.4 for the battlement, then 0.4 and 1.5 for the spire. The
  // streamer starts at 4.45, just inside the tip at 4.5.
  return {{"Shaft", Shaft(0.55f, 2.2f)},
          {"Battlement", Battlement(0.73f, 8), {{0, 2.2, 0}}},
          {"Spire", Cylinder(0.45f, 0.4f, Ashlar, 10, 0) + Spire(0.66f, 1.5f, Royal).Up(0.4f), {{0, 2.6, 0}}},
          {"Streamer", Streamer(0.65f, Gold), {{0, 4.45, 0}}}};
}

std::vector<SubPiece> GateTower() {
  const Outline banner{{-0.17, 0}, {0, 0.14}, {0.17, 0}, {0.17, 0.75}, {-0.17, 0.75}};
  // The banner's offset (0.28, 0.49) lies at about 30 degrees and its yaw is 30 too, so it hangs
  // flat against the drum. The hoarding begins at the drum's own radius, 0.52.
  return {{"Drum", Shaft(0.52f, 1.6f)},
          {"Banner",
           Panel(banner, 0.05f, Royal) + Decal(Star(0.13f, 0.06f), Gold).At(0, 0.45f, 0.025f),
           {{0.28, 0.7, 0.49, 30}}},
          {"Hoarding", Lathe({{0.52f, 0}, {0.66f, 0.16f}, {0.66f, 0.35f}}, Trim), {{0, 1.6, 0}}},
          {"Cap", Spire(0.78f, 1.3f, Rose) + Ball(0.1f, Gold, 6).Up(1.33f), {{0, 1.95, 0}}}};
}

Shape Merlons(int count) {
  return Box({0.22f, 0.2f, 0.13f}, Ashlar, 0).Row(count, {0.38f, 0, 0});
}

Shape CurtainWall(float height) {
  // The row of blocks steps up as well as along, so the three marks climb at 0.33, 0.55 and 0.77.
  // The merlons stand towards +z, the outer side once the wall faces out.
  return Box({1.7f, height, 0.42f}, Ashlar, 0).FadedDown(Trim) +
         Box({1.7f, 0.14f, 0.56f}, Trim, 0).Up(height) + Merlons(4).At(0, height + 0.14f, 0.2f) +
         Decal(Oblong(0.26f, 0.12f), Trim.Shaded(0.92f)).Row(3, {0.4f, 0.22f, 0}).At(0, 0.55f, 0.21f);
}

Shape Gatehouse() {
  // The layers come forward by 0.02 each: stone arch at 0.35, dark opening at 0.37, bars at 0.39.
  // The bars end at 0.6, which leaves the gate raised.
  const Shape portcullis = Box({0.035f, 0.42f, 0.03f}, Gold).Row(4, {0.16f, 0, 0}).At(0, 0.6f, 0.39f) +
                           Box({0.7f, 0.035f, 0.04f}, Gold).Row(2, {0, 0.16f, 0}).At(0, 0.75f, 0.39f);
  return CurtainWall(1.55f) + Panel(Archway(1.05f, 1.3f), 0.7f, Trim) +
         Panel(Archway(0.76f, 1.13f), 0.74f, Navy) + portcullis;
}

std::vector<SubPiece> Keep() {
  // Top of the hall, including its 0.2 cornice. The tower and the parts above it are placed from
  // here, but the turrets and the oriel have fixed heights.
  constexpr float Eaves = 2.9f;
  const Shape face = ArchedWindow(0.28f, 0.62f, Trim, Royal).Row(2, {0.62f, 0, 0}).At(0, 1.85f, 1.05f) +
                     Merlons(4).At(0, Eaves, 1.08f);
  const Shape hall = Box({2.1f, Eaves - 0.2f, 2.1f}, Ashlar).FadedDown(Trim) +
                     Box({2.3f, 0.2f, 2.3f}, Trim).Up(Eaves - 0.2f) + face.Ring(4);
  // An eight-sided wall has the middle of its sides at 22.5 degrees and cos(22.5) = 0.924 of the
  // radius, so the slits sit at 0.32 * 0.924 = 0.296. The oriel's slits follow the same rule: 0.27
  // gives 0.25.
  const Shape turret = Lathe({{0.05f, 0}, {0.32f, 0.4f}, {0.32f, 1.35f}}, Ashlar, 8) +
                       Slit(0.3f).At(0, 0.85f, 0.296f).Turned(22.5f).Ring(4) +
                       Spire(0.44f, 1.05f, Rose).Up(1.35f);
  const Shape tower = Cylinder(0.72f, 2, Ashlar, 12, 0) +
                      ArchedWindow(0.3f, 0.65f, Gold, Royal).At(0, 0.95f, 0.69f).Turned(15).Ring(4);
  // The bracket starts 0.45 behind the oriel's own axis. With the oriel 1.15 from the middle, that
  // root is at 0.7, just inside the tower's 0.72 wall.
  const Shape oriel = Horn({{0, 0, -0.45f}, {0, 0.3f, -0.1f}, {0, 0.7f, 0}}, 0.12f, 0.26f, Trim) +
                      Cylinder(0.27f, 1.1f, Ashlar, 8, 0).Up(0.55f) +
                      Slit(0.3f).At(0, 1.15f, 0.25f).Turned(22.5f).Ring(4) + Spire(0.38f, 1, Royal).Up(1.65f);
  // Above the eaves the parts stack as 2 for the tower, 0.4 for the gallery and 1.1 for the
  // chamber, which gives 2, 2.4 and 3.5. The oriel needs its yaw equal to its bearing, 105, or the
  // bracket would miss the tower.
  return {{"Hall", hall},
          {"Turret", turret, SpotsAround({0, 2.1f, 0}, 1.5f, {45, 135, 225, 315})},
          {"GreatTower", tower, {{0, Eaves, 0}}},
          {"Oriel", oriel, {SpotAt(Around(1.15f, 105) + AxisUp * 4.2f, 105)}},
          {"Gallery", Battlement(0.9f, 10), {{0, Eaves + 2, 0}}},
          {"Chamber", Shaft(0.52f, 1.1f), {{0, Eaves + 2.4, 0}}},
          {"GreatSpire", Spire(0.78f, 1.9f, Royal) + Streamer(0.95f, Rose).Up(1.8f), {{0, Eaves + 3.5, 0}}}};
}

Shape Sentry() {
  // The shield is an archway rolled upside down, so its rounded end points to the ground. The roll
  // also makes it hang down from its spot.
  return Taper(0.17f, 0.12f, 0.42f, Royal, 8) + Egg(Vec3(0.17f), Steel, 8).Up(0.54f) +
         Box({0.2f, 0.05f, 0.06f}, Ink).At(0, 0.53f, 0.14f) +
         Egg({0.04f, 0.09f, 0.11f}, Rose, 6).At(0, 0.75f, -0.03f) +
         Cylinder(0.018f, 0.9f, DarkWood, 4).At(0.2f, 0, 0.08f) +
         Cone(0.05f, 0.18f, Steel, 4).At(0.2f, 0.9f, 0.08f) +
         Panel(Archway(0.2f, 0.26f), 0.04f, Gold).Rolled(180).At(-0.1f, 0.38f, 0.17f);
}

Shape DragonHead() {
  const Shape eye = Egg({0.13f, 0.16f, 0.1f}, White, 8) + Egg({0.075f, 0.1f, 0.05f}, Ink, 6).At(0, 0, 0.07f) +
                    Blob(0.028f, White, 0, 0, 0).At(0.02f, 0.045f, 0.115f);
  // Right half of the face, mirrored in the return. The eye is turned before it is moved, so it
  // swivels in its socket and does not swing round the head.
  const Shape side =
      eye.Turned(38).At(0.27f, 0.16f, 0.3f) + Egg(Vec3(0.04f), Ink, 4).At(0.14f, 0.06f, 0.78f) +
      Horn({{0.2f, 0.3f, -0.1f}, {0.28f, 0.6f, -0.2f}, {0.28f, 0.78f, -0.42f}}, 0.11f, 0.02f, Cream)
          .Smooth(70) +
      LeafBlade(0.42f, Gold).Rolled(70).Turned(120).At(0.4f, 0.1f, -0.1f) +
      Egg({0.05f, 0.08f, 0.1f}, Pink, 6).At(0.42f, -0.08f, 0.2f);
  return Egg({0.48f, 0.44f, 0.48f}, Scales, 12) + Egg({0.36f, 0.25f, 0.42f}, Scales).At(0, -0.1f, 0.46f) +
         Egg({0.31f, 0.14f, 0.38f}, Belly, 8).At(0, -0.29f, 0.4f) + side.MirroredX();
}

/// Spreads along +x from the shoulder.
Shape DragonWing() {
  const Vec3 wrist(0.6f, 1.2f, 0);
  // Ends of the finger bones. They repeat three corners of the skin below, and the two have to
  // change together or the bones leave the skin's points.
  const Path tips{{1.85, 1.15, 0}, {1.55, 0.4, 0}, {0.9, -0.05, 0}};
  const Outline skin{{0, 0},      {0.45, 0.15}, {0.9, -0.05}, {1.1, 0.38},
                     {1.55, 0.4}, {1.5, 0.85},  {1.85, 1.15}, {0.6, 1.2}};
  Shape wing = Panel(skin, 0.04f, Gold).FadedUp(0xFF9A4D) + Horn({{0, 0, 0}, wrist}, 0.11f, 0.07f, Scales);
  for (Vec3 tip : tips) wing += Horn({wrist, tip}, 0.065f, 0.03f, Scales, 4);
  return wing + Cone(0.07f, 0.24f, Cream, 4).At(wrist);
}

Shape Spines(const Path& ridge) {
  Shape spines;
  // The cones are thinned across the body and tipped back before being moved to the ridge point.
  // An empty ridge gives an empty shape.
  for (Vec3 point : ridge) spines += Cone(0.17f, 0.34f, Teal, 4).Scaled(0.5f, 1, 1).Pitched(-35).At(point);
  return spines;
}

std::vector<SubPiece> Dragon() {
  const Path neck = Curve({{0, 1, 0.1f}, {0, 1.6f, 0.2f}, {0, 2.15f, 0.45f}}, 2);
  // One arm, haunch, foot and set of claws, doubled by MirroredX in the body.
  const Shape limbs =
      Egg({0.28f, 0.4f, 0.45f}, Scales, 8).At(0.58f, 0.4f, -0.05f) +
      Egg({0.2f, 0.13f, 0.33f}, Scales, 8).At(0.6f, 0.11f, 0.45f) +
      Cone(0.05f, 0.14f, Cream, 4).Pitched(90).Row(3, {0.1f, 0, 0}).At(0.6f, 0.08f, 0.72f) +
      Horn({{0.45f, 1.25f, 0.25f}, {0.52f, 1, 0.6f}, {0.32f, 1.05f, 0.85f}}, 0.16f, 0.1f, Scales).Smooth(70);
  const Shape body = Egg({0.7f, 0.85f, 0.72f}, Scales, 12).Up(0.8f) +
                     Egg({0.5f, 0.68f, 0.5f}, Belly).At(0, 0.82f, 0.3f) +
                     Horn(neck, 0.5f, 0.28f, Scales, 8).Smooth(70) + limbs.MirroredX() +
                     Spines({{0, 1.95, 0.05}, {0, 1.6, -0.17}, {0, 1.3, -0.5}, {0, 0.9, -0.66}});
  // The coordinates are relative to the tail's own spot, 0.5 behind the body. The end cone uses
  // tail.back(), so it follows the curve, while the spines are placed by hand.
  const Path tail = Curve(
      {{0, 0.4f, 0}, {0, 0.28f, -0.6f}, {-0.3f, 0.25f, -1.15f}, {-0.6f, 0.6f, -1.45f}, {-0.6f, 1.05f, -1.4f}},
      2);
  const Shape tailWithTip = Horn(tail, 0.38f, 0.07f, Scales, 8).Smooth(70) +
                            Cone(0.24f, 0.45f, Teal, 4).At(tail.back()) +
                            Spines({{0, 0.58, -0.4}, {-0.1, 0.48, -0.8}});
  // The turn takes the wing's +x direction towards -z, so it sweeps back. Scaling by -1 below
  // gives a left wing alone, where MirroredX would keep the right one as well.
  const Shape wing = DragonWing().Turned(38);
  return {{"Body", body},
          {"Head", DragonHead().Scaled(1.15f).Pitched(12), {{0, 2.35, 0.6}}},
          {"Tail", tailWithTip, {{0, 0, -0.5}}},
          {"RightWing", wing, {{0.35, 1.4, -0.25}}},
          {"LeftWing", wing.Scaled(-1, 1, 1), {{-0.35, 1.4, -0.25}}}};
}

Shape BirthdayCake() {
  const Shape candle = Cylinder(0.025f, 0.18f, Royal, 4) + Cone(0.05f, 0.15f, Glow(0xFFC23E), 4).Up(0.18f);
  // The icing starts at 0.6, 0.02 inside the middle tier, and the next tier sits on it at 0.66.
  // The candles stand on top at 0.66 + 0.22 = 0.88.
  return Taper(0.58f, 0.52f, 0.4f, White).Gored(Haze, 12) + Cylinder(0.4f, 0.22f, Rose, 10, 0).Up(0.4f) +
         Slab(Scalloped(0.44f, 0.06f, 6), 0.06f, White).Up(0.6f) +
         Cylinder(0.26f, 0.22f, Pink, 10, 0).Up(0.66f) + candle.At(0, 0.88f, 0.14f).Ring(3);
}

Shape Princess() {
  const Shape crown =
      Cylinder(0.16f, 0.1f, Gold, 6, 0) + Cone(0.05f, 0.14f, Gold, 3).At(0, 0.1f, 0.12f).Ring(5);
  return Person({.top = Rose,
                 .bottom = Rose,
                 .hair = 0xF2B13E,
                 .hairStyle = Hair::Long,
                 .rightHand = HandWaving,
                 .leftHand = HandWaving}) +
         Lathe({{0.45f, 0}, {0.38f, 0.3f}, {0.2f, 0.55f}}, Pink, 10).Gored(Rose, 10) + crown.Up(1.36f);
}

Shape DragonEgg() {
  return Egg({0.2f, 0.27f, 0.2f}, Cream, 8).Up(0.26f) +
         Blob(0.07f, Teal, 0, 0, 0).At(0, 0.34f, 0.15f).Ring(3);
}

Shape Hatchling() {
  // The triangular cones round the rim make the broken edge. The head is the grown dragon's, so a
  // change to DragonHead shows up here at 0.45 of the size.
  const Shape shell = Lathe({{0.12f, 0}, {0.3f, 0.15f}, {0.33f, 0.35f}}, Cream, 8) +
                      Cone(0.12f, 0.14f, Cream, 3).At(0, 0.34f, 0.26f).Ring(6);
  return shell + Egg(Vec3(0.22f), Scales, 6).Up(0.42f) + DragonHead().Scaled(0.45f).At(0, 0.72f, 0.03f);
}

Shape Torch() {
  return Cylinder(0.035f, 0.7f, DarkWood, 4) + Taper(0.05f, 0.12f, 0.1f, Gold, 6).Up(0.68f) +
         Ball(0.12f, LampLight, 6).Up(0.86f);
}

std::vector<SubPiece> Cottage() {
  // Turning the eight-sided wall by 22.5 degrees brings its sides, not its corners, to face the
  // axes. They lie at 0.6 * 0.924 = 0.554, where the door and slits are set.
  const Shape walls = Cylinder(0.6f, 0.85f, Cream, 8, 0).Turned(22.5f) +
                      ArchedWindow(0.28f, 0.55f, DarkWood, Teal).At(0, 0.05f, 0.55f) +
                      Slit(0.3f).At(0, 0.35f, 0.555f).Ring(4).Turned(45);
  // The step from 0.5 out to 0.55 at the same height forms the overhang between the two tiers of
  // thatch.
  const Shape thatch =
      Lathe({{0.82f, 0}, {0.78f, 0.14f}, {0.5f, 0.42f}, {0.55f, 0.42f}, {0.2f, 0.85f}, {0, 1.2f}}, 0xF2B44E,
            10)
          .Mottled();
  // The flue starts at 1.15, under the thatch, which is about 1.4 high at that distance from the
  // middle, so its open foot stays hidden.
  return {{"Walls", walls},
          {"Thatch", thatch, {{0, 0.85, 0}}},
          {"Flue",
           Box({0.2f, 0.6f, 0.2f}, Clay, 0) + Box({0.28f, 0.08f, 0.28f}, Trim).Up(0.6f),
           {{0.42, 1.15, -0.1}}}};
}

/// Crosses along x.
Shape HumpBridge() {
  const Outline span{{-0.95, 0}, {-0.5, 0}, {-0.25, 0.17}, {0.25, 0.17},
                     {0.5, 0},   {0.95, 0}, {0.35, 0.3},   {-0.35, 0.3}};
  const Outline parapet{{-0.95, 0},   {-0.35, 0.2}, {0.35, 0.2},   {0.95, 0},
                        {0.95, 0.22}, {0.35, 0.52}, {-0.35, 0.52}, {-0.95, 0.22}};
  // The parapets are centred at 0.37 and are 0.12 thick, so they overlap the deck's edge at 0.35
  // by a little and close the seam.
  return Panel(span, 0.7f, Trim) + Panel(parapet, 0.12f, Ashlar).At(0, 0, 0.37f).MirroredZ();
}

Shape Lamb() {
  return Blob(0.23f, White, 1, 0.1f).Scaled(1, 0.9f, 1.25f).Up(0.32f) +
         Egg({0.1f, 0.11f, 0.13f}, Iron, 6).At(0, 0.42f, 0.3f) +
         (Cylinder(0.035f, 0.2f, Iron, 4).Row(2, {0, 0, 0.26f}).At(0.1f, 0, 0) +
          LeafBlade(0.14f, Iron).Turned(90).At(0.07f, 0.47f, 0.27f))
             .MirroredX();
}

Shape RoundTree(float height, Paint leaves) {
  return (Taper(0.07f, 0.04f, 0.5f, DarkWood, 6) + Foliage(0.32f, leaves, 1).Up(0.72f) +
          Foliage(0.2f, leaves.Shaded(1.06f), 2).At(0.22f, 0.52f, 0.1f))
      .Scaled(height);
}

Shape Topiary() {
  return Taper(0.1f, 0.15f, 0.18f, Clay, 6) +
         Lathe({{0.08f, 0.18f}, {0.2f, 0.36f}, {0, 0.95f}}, DarkLeaf, 6).FadedUp(Leaf);
}

Shape Tulips(Paint petals) {
  const Shape tulip = Cylinder(0.018f, 0.28f, DarkLeaf, 3) +
                      Lathe({{0.02f, 0.26f}, {0.09f, 0.32f}, {0.06f, 0.45f}}, petals, 5);
  // The tulip leans before the ring is made, so the three lean away from one another.
  return tulip.Pitched(20).At(0, 0, 0.04f).Ring(3);
}

Shape Islet() {
  // The turf ends at 0, so a spot's height is the height of the islet's ground. It is wider than
  // the rock and hangs 0.02 below the rock's top, which hides the seam.
  return HangingRock(0.75f, 1.4f, 6, 2).Up(-0.15f) + Cylinder(0.8f, 0.17f, Turf, 8).Up(-0.17f) +
         Pine(1.3f).At(0.15f, 0, -0.1f);
}

Shape Dove() {
  return Egg({0.08f, 0.08f, 0.2f}, White, 6) + Cone(0.035f, 0.1f, Gold, 3).Pitched(90).At(0, 0, 0.18f) +
         LeafBlade(0.45f, White).Pitched(-30).Turned(100).MirroredX() + LeafBlade(0.3f, White).Turned(180);
}

Shape Pony(Paint coat, Paint mane) {
  return Egg({0.2f, 0.2f, 0.38f}, coat, 8).Up(0.52f) +
         Taper(0.06f, 0.08f, 0.45f, coat, 5).Row(2, {0, 0, 0.42f}).At(0.1f, 0, 0).MirroredX() +
         Horn({{0, 0.55f, 0.22f}, {0, 0.95f, 0.36f}}, 0.15f, 0.1f, coat) +
         Egg({0.11f, 0.11f, 0.22f}, coat, 8).Pitched(25).At(0, 0.95f, 0.46f) +
         (Blob(0.025f, Ink, 0, 0, 0).At(0.095f, 1, 0.48f) +
          Cone(0.04f, 0.13f, coat, 3).At(0.06f, 1.04f, 0.34f))
             .MirroredX() +
         Tube({{0, 1.08f, 0.36f}, {0, 0.95f, 0.22f}, {0, 0.7f, 0.1f}}, 0.07f, mane, 5) +
         Horn({{0, 0.62f, -0.33f}, {0, 0.58f, -0.5f}, {0, 0.2f, -0.55f}}, 0.05f, 0.1f, mane, 5);
}

Shape Unicorn() {
  // Reuses the pony, so the pair differs in colours and horn alone. The horn's position is tied to
  // the pony's head.
  return Pony(White, 0xB07CF0) + Cone(0.045f, 0.36f, Gold, 5).Pitched(28).At(0, 1.03f, 0.48f);
}

Shape Balloon() {
  const Shape envelope =
      Lathe({{0.2f, 0.75f}, {0.7f, 1.35f}, {0.86f, 1.85f}, {0.7f, 2.35f}, {0.35f, 2.6f}, {0, 2.66f}}, Gold)
          .Gored(Teal, 12);
  // The ropes lean out to 0.25 at height 0.85, where the envelope is about 0.28 wide, so they end
  // inside it.
  return envelope + Taper(0.2f, 0.26f, 0.3f, Wood, 8) +
         Rod({0, 0.3f, 0.22f}, {0, 0.85f, 0.25f}, 0.015f, DarkWood, 3).Ring(4);
}

void DescribeCastle(Diorama& diorama) {
  diorama.Piece("Island", Large, Island());
  diorama.Set("Keep", House, Keep(), {SpotAt(Court, 15)});
  // These four towers and the two gate towers form a hexagon of radius 2.65, with corners 60
  // degrees apart.
  diorama.Set("WallTower", Structure, WallTower(), SpotsAround(Court, 2.65f, {120, 180, 240, 300}));
  diorama.Set("GateTower", Structure, GateTower(), SpotsAround(Court, 2.65f, {0, 60}));
  diorama.Piece("Gatehouse", Wall, Gatehouse(), SpotsFacingOut(Court, 2.3f, {GateBearing}));
  // The walls stand midway between the towers at 2.65 * cos(30) = 2.3. A side of the hexagon is
  // 2.65 long; the 1.7 wall leaves the rest to the towers at its ends, which cover the joints.
  diorama.Piece("CurtainWall", Wall, CurtainWall(1.15f),
                SpotsFacingOut(Court, 2.3f, {90, 150, 210, 270, 330}));
  diorama.Piece("Sentry", Man, Sentry(),
                SpotsAround(Court, 3.1f, {GateBearing - 12, GateBearing + 12}, GateBearing));
  diorama.Piece("Topiary", Plant, Topiary(),
                SpotsAround(Court, 3.1f, {98, 143, 157, 203, 217, 263, 277, 330}));
}

void DescribeMeadow(Diorama& diorama) {
  diorama.Set("Cottage", House, Cottage(), {{4.9, 0, -1.5, 60}, {3.4, 0, -3.7, 60}});
  // Yaw 55 points the bridge's x axis along (0.57, -0.82), almost the line between the stepping
  // stones at (3.6, 2.1) and (5.1, -0.1) on opposite banks.
  diorama.Piece("HumpBridge", Structure, HumpBridge(), {{4.45, 0, 1.25, 55}});
  diorama.Piece("Pine", Tree, Pine(2.1f), SpotsAround({}, 5.5f, {153, 168, 285, 298}));
  diorama.Piece("BlossomTree", Tree, RoundTree(1.7f, 0xFFA6C9),
                {{4.7, 0, -3.1}, {1.6, 0, -4.6}, {-4.3, 0, 3.7}});
  diorama.Piece("Shrub", Plant, Foliage(0.34f, Leaf).Up(0.18f),
                {{1.9, 0, 1.3}, {3.2, 0, -2}, {5.7, 0, 0.25}, {-0.6, 0, -5.6}});
  diorama.Piece("Lamb", Animal, Lamb(),
                {{4.75, 0, 3.05, 10}, {2.6, 0, 1.55, 100}, {2.6, 0, -4.9, 100}, {-5.4, 0, 0.4, 10}});
  // The flower bearings avoid 62 to 74 degrees, where the river leaves the island.
  diorama.Piece("RedTulips", Flower, Tulips(Scales), SpotsAround({}, 5.7f, {27, 40, 52, 90}));
  diorama.Piece("GoldTulips", Flower, Tulips(Gold), SpotsAround({}, 5.65f, {33, 46, 79, 131}));
  diorama.Piece("Toadstool", Plant, Mushroom(0.42f),
                {{3.9, 0, -1.2}, {-5.6, 0, -0.9}, {-1.9, 0, -5.5}, {-3.4, 0, 3.1}});
  diorama.Piece("Torch", LightObject, Torch(),
                {{1.75, 0, 2.25}, {0.3, 0, 2.75}, {3.3, 0, 1.5}, {5.3, 0, -0.4}});
  diorama.Piece("Fence", Wall, PicketFence(1.2f).Scaled(1, 0.7f, 1),
                SpotsFacingOut({}, 5.85f, {101, 114, 141}));
  // The height of -0.22 lets the ducks dip below the water's surface at -0.09; at 0 they would
  // float above it.
  diorama.Piece("Duck", Animal, Bird(White, Cream).Scaled(0.9f),
                {{3.3, -0.22, -0.4, 20}, {3.3, -0.22, 0.35, 20}});
  diorama.Piece("Bluebells", Flower, Tulips(0x8A6CF0), SpotsAround({}, 5.75f, {183, 207, 245, 268}));
}

void DescribeParty(Diorama& diorama) {
  // Yaw 78 faces the cake, which lies at a bearing of about 80 from here.
  diorama.Set("Dragon", Animal, Dragon(), {{-1.1, 0, 4.15, 78}});
  diorama.Piece("Cake", Food, BirthdayCake().Scaled(1.15f), {SpotAt(Party)});
  diorama.Piece("Princess", Woman, Princess().Scaled(0.9f), {{2.5, 0, 4, 20}});
  diorama.Piece("Present", Toy, Parcel(Royal, Gold),
                {{0.2, 0, 5.6, 20}, {1.3, 0, 5.55, 20}, {1.9, 0, 5.2, 20}});
  diorama.Piece("Hatchling", Animal, Hatchling(), {{-0.9, 0, 5.55, 50}});
  diorama.Piece("DragonEgg", Etc, DragonEgg(), {{-1.7, 0, 5.55}, {-2.15, 0, 5.3}, {-2.7, 0, 5.1}});
  // Pitching by 125 degrees tips the crystals past the horizontal, so they grow outwards and down
  // from the island's flank.
  diorama.Piece("SkyCrystal", Rock, Crystals(1.3f, Glow(0x5A8CF0), 0xA8FFF0).Pitched(125),
                SpotsFacingOut(AxisUp * -2.3f, 4.95f, {20, 105, 160, 200, 285, 340}));
  diorama.Piece("Islet", Rock, Islet(), {{2.4, 4.6, -5.2}, {-5.4, 3.9, 1.8}, {-0.3, -3, 5.9}});
  // The first cloud follows FallBearing and lies at -4.5, to receive the waterfall, which drops
  // 4.2.
  diorama.Piece("Cloud", Etc, Cumulus(0.75f, Haze),
                {SpotAt(Around(6.7f, FallBearing) - AxisUp * 4.5f, 45),
                 {2.6, -4.4, 4, 45},
                 {3.9, -3.4, -3.4, 45},
                 {-4.9, -3.6, -2.4, 45}});
  diorama.Piece("Cloudlet", Etc, Cumulus(0.45f, Haze, 4),
                {{1, 7.2, -4.6, 45}, {-4.2, 8.6, -1.4, 45}, {-4.2, -3.3, 3.4, 45}, {-0.5, -3.6, -5.2, 45}});
  diorama.Piece("Dove", Animal, Dove(),
                {{0.6, 9.6, -1.8, -20}, {1.6, 9.2, -2.2, -20}, {-1.6, 8.6, 0.8, -20}});
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 4, .difficulty = 5};
  diorama.lighting = {.elevation = 42,
                      .heading = 178,
                      .sun = 0xFFEFD8,
                      .intensity = 0.72f,
                      .sky = 0xB4B4DA,
                      .horizon = 0xBDB2D0,
                      .ground = 0xD9B4CC};
  diorama.backdrop = {0x7C8FEF, 0xB5B0F5, 0xF9C6DD, 0xFFDFC0};
  diorama.postProcess = {.saturation = 1.06f};

  DescribeCastle(diorama);
  diorama.TabBreak();
  DescribeMeadow(diorama);
  diorama.TabBreak();
  DescribeParty(diorama);
  // Both animals share a single spot, so they need to fit the same space.
  diorama.Pair(Animal, "Pony", Pony(Wood, DarkWood), "Unicorn", Unicorn(), {3.9, 0, 3.5, -20});
  diorama.Special("Balloon", Vehicle, Grade::SpecialGem_M, Balloon(), {-3.6, 7.4, 2.6});
}

const Exhibit exhibit("0066_SkyCastle", Describe);

}  // namespace
}  // namespace kestrapine::content
