// Nine days of sand end at the spring. The tea is poured, and the youngest camel has run ahead to drink.

#include "content/kit/Exhibit.h"
#include "content/kit/Spots.h"
#include "content/props/Buildings.h"
#include "content/props/Household.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Storybook.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds an oasis of lofted sand, a pool, an inn on a bluff and a camel train. Pool and Bluff are
// the fixed points: Desert shapes the ground, water and mesa from them, and Describe uses them
// again to set the inn, flamingos, lilies and reeds at the right height. Smaller builders feed
// larger ones, as when Nomad and Bales become loads for SaddledCamel. Shapes are built at their
// own origins, and Describe turns and places them.
constexpr Paint Sand = 0xFBD184;
constexpr Paint Sandstone = 0xE08A55;
constexpr Paint Plaster = 0xFFF1DC;
constexpr Paint Turquoise = 0x1FBFC4;
constexpr Paint Crimson = 0xD6365A;
constexpr Paint Violet = 0x6B4FB8;
constexpr Paint Tan = 0xC98C5E;
// The y is the level of the water, below the sand at 0, and not the bottom of the pool.
constexpr Vec3 Pool{0.2, -0.12, 0.6};
// The y is the top of the mesa. The bands, the stairs and the pieces standing up there take their
// heights from it.
constexpr Vec3 Bluff{-2.3, 1.3, -2.5};

/// A closed ring whose distance from the centre swells and shrinks so many times on the way round.
Outline Lobed(Vec3 center, float radius, float swell, int lobes, float phase) {
  Outline outline;
  for (int degrees = 0; degrees < 360; degrees += 10) {
    // The radius peaks where degrees equals phase. The rim, with radius 5.65, swell 0.25, four
    // lobes and phase 45, is 5.9 at 45 degrees and 5.4 at 0. A whole number of lobes makes the
    // ring meet itself, so the first point is not repeated.
    const Vec3 point =
        center + Around(radius + swell * glm::cos(glm::radians(lobes * (degrees - phase))), degrees);
    outline.emplace_back(point.x, point.z);
  }
  return outline;
}

/// A sharp crest that winds along x.
Shape Dune(float length, float height) {
  constexpr int Sections = 10;
  std::vector<Path> sections;
  for (int section = 0; section <= Sections; ++section) {
    const float along = static_cast<float>(section) / Sections;
    // The rise is 0 at both ends, which closes the dune to a point. A height of 0 is not allowed,
    // since the ridge below divides by it.
    const float rise = height * glm::sin(along * glm::pi<float>());
    const float x = (along - 0.5f) * length;
    const float crest = 0.35f * rise * glm::sin(along * 9);
    // Squaring the rise makes the ridge drop faster than the width: a quarter of the way along,
    // the base still has 0.71 of its width but the ridge only half its height. The crest shifts
    // sideways by a sine, which makes it wind.
    sections.push_back(
        {{x, -0.02f, rise * 0.9f}, {x, rise * rise / height, crest}, {x, -0.02f, -rise * 0.9f}});
  }
  return Loft(sections, 0xF6BC68).FadedUp(0xFFDC96);
}

Shape Ripples() {
  const Path wave = Curve({{-0.5, 0, 0}, {-0.18, 0, 0.07}, {0.18, 0, -0.07}, {0.5, 0, 0}}, 2);
  return Tube(wave, 0.035f, 0xF0B565, 4).Row(3, {0.12f, 0, 0.22f});
}

Shape Mesa() {
  constexpr std::array<Paint, 4> Bands{0xC9663F, 0xEB9F68, 0xD4744A, 0xF3B87C};
  const Outline plan = RoundedRectangle(4.2f, 3.7f, 1.3f, 3);
  const float band = Bluff.y / Bands.size();
  Shape mesa;
  for (int index = 0; index < std::ssize(Bands); ++index) {
    // The inset runs from -0.27 for the lowest band to 0 for the top one. Negative values widen
    // the outline, so the mesa steps inwards as it climbs.
    Outline edge = Inset(plan, 0.09f * index - 0.27f);
    // Scales points about the plan's own centre, which is why the mesa is moved to Bluff only
    // after the loop. Passing the band's index to Noise gives the layers different edges.
    for (Vec2& point : edge) point *= 1 + 0.045f * Noise({point, 0}, index);
    mesa += Slab(edge, band, Bands[index], 0.07f).Up(band * index);
  }
  return mesa.At(Bluff.x, 0, Bluff.z);
}

Shape Spring() {
  // Spring is set 0.72 up, so the foam ends at 0.72 - 0.82 = -0.1, just above the water at -0.12.
  const Shape foam = Blob(0.13f, White, 0, 0.1f, 0).Row(4, {0.17f, 0, 0}).At(0, -0.82f, 0.68f);
  return Panel(Archway(0.95f, 1.3f), 0.7f, Plaster, 0.05f).At(0, -0.8f, -0.3f) +
         Decal(Archway(0.62f, 0.58f), Navy).At(0, -0.22f, 0.05f) + Cascade(0.45f, 0.85f, 0.65f) + foam;
}

Shape Desert() {
  const Outline rim = Lobed({}, 5.65f, 0.25f, 4, 45);
  // Keeps the centre, lobes and phase the same for the basin, the water and the grass, so that
  // their edges stay parallel whatever radius is asked for.
  const auto shore = [](float radius) { return Lobed(Pool, radius, 0.2f, 3, 75); };
  // One skin runs up the outer edge, in across the sand and down into the pool. The rings can be
  // joined point by point because Lobed returns 36 points at the same angles for any radius.
  const Shape sand = Loft({Level(rim, -0.55f), Level(rim, -0.1f), Level(rim, 0, 0.98f),
                           Level(shore(1.95f), 0), Level(shore(1.3f), -0.5f)},
                          Sand);
  const Shape bed = sand.LitBy(Pool, 2.4f, 0x1C9FB8);
  Path bank;
  for (Vec2 point : shore(2.15f)) bank.emplace_back(point.x, 0, point.y);
  // Repeating the first two points closes the loop and overlaps it by one segment, which hides the
  // seam. The braced list copies both points before the insert can move the vector's storage.
  bank.insert(bank.end(), {bank[0], bank[1]});
  const Shape verge = Tube(bank, 0.36f, 0x7CC24E).Scaled(1, 0.16f, 1);
  const Shape strata = Plinth(Inset(rim, 0.04f), {{0.25f, 0xEB9F68}, {0.22f, 0xC9663F}, {0.3f, 0xA9503C}});
  // Lifting the slab by Pool.y less its thickness puts its surface at Pool.y. At that depth the
  // basin has narrowed to about 1.8, so water of radius 1.9 runs into the sand and leaves no gap.
  const Shape water = Slab(shore(1.9f), 0.3f, Water(0x0FA3CC)).FadedUp(0x22CFE0).Up(Pool.y - 0.3f);
  // Six steps climb Bluff.y plus 0.018, so the last tread lies just above the mesa's top and does
  // not share its plane.
  const Shape steps = Stairs(6, {0.8f, Bluff.y / 6 + 0.003f, 0.22f}, Plaster).Turned(90).At(1.1f, 0, -2.9f);
  return bed + verge + strata.Up(-0.55f) + water + Mesa() + steps +
         Spring().Turned(40).At(-0.55f, 0.72f, -0.72f) + Dune(3.8f, 1.05f).Turned(-25).At(2.5f, 0, -4.1f) +
         Dune(2.8f, 0.65f).Turned(100).At(-4.6f, 0, 0.9f) +
         Strewn(Ripples(), {{2.1, 0, 4.2}, {3.3, 0, 1}, {0.6, 0, -4.2}, {-3.7, 0, -0.1}}) +
         Strewn(Tuft(0.34f), {{2.3, 0, -0.4}, {-1.7, 0, 1.7}, {0.2, 0, 2.8}, {1.2, 0, -1.5}, {-2, 0, 0.2}});
}

Shape OnionDome(float radius) {
  const Shape bulb = Lathe(
      {{0.8f, 0}, {1, 0.35f}, {0.97f, 0.7f}, {0.68f, 1.1f}, {0.24f, 1.42f}, {0.04f, 1.75f}}, Turquoise, 16);
  // Modelled with a greatest radius of 1, so the final scale sets the real radius and sizes the
  // gold ring and finial with it.
  return (bulb.Gored(Turquoise.Shaded(0.86f), 16) + Cylinder(0.88f, 0.1f, Gold, 16) +
          Ball(0.13f, Gold, 6).Up(1.8f) + Cone(0.05f, 0.4f, Gold, 4).Up(1.85f))
      .Scaled(radius);
}

std::vector<SubPiece> Inn() {
  const Shape merlons = Cone(0.14f, 0.26f, Plaster, 4).Row(6, {0.36f, 0, 0}).At(0, 1.6f, 1.02f);
  const Shape windows = ArchedWindow(0.26f, 0.55f, Sandstone, Navy).Row(2, {1.5f, 0, 0}).At(0, 0.45f, 1.1f);
  const Shape portal =
      Box({0.95f, 1.25f, 0.16f}, Turquoise).At(0, 0, 1.12f) + Door(0.5f, 0.95f, Violet, Gold).At(0, 0, 1.2f);
  const Shape frieze = Decal(Star(0.08f, 0.04f, 4), Plaster).Row(9, {0.23f, 0, 0}).At(0, 1.43f, 1.14f);
  // The hall is 2.2 square, so its walls are 1.1 from the centre. The details are built on the +z
  // side at about that distance, and Ring(4) repeats them on the other three.
  const Shape hall = Box({2.2f, 1.6f, 2.2f}, Plaster) + Box({2.28f, 0.22f, 2.28f}, Blue, 0).Up(1.32f) +
                     (merlons + windows + portal + frieze).Ring(4);
  // An eight-sided drum of radius 0.8 has its flat sides 0.8 * cos(22.5) = 0.74 from the centre.
  // The turn brings those flats round to face the windows, which sit at just that distance.
  const Shape drum = Cylinder(0.8f, 0.5f, Plaster, 8).Turned(22.5f) +
                     Decal(Archway(0.2f, 0.3f), Navy).At(0, 0.1f, 0.74f).Ring(8);
  const Shape tower = Taper(0.46f, 0.34f, 3, Plaster, 8) + Taper(0.43f, 0.42f, 0.16f, Blue, 8).Up(1.35f) +
                      Lathe({{0.35f, 2.55f}, {0.6f, 2.85f}, {0.6f, 3.05f}}, Sandstone, 8) +
                      Cylinder(0.05f, 0.55f, Plaster, 4).At(0, 3.05f, 0.32f).Ring(6) +
                      Ball(0.16f, LampLight, 6).Up(3.2f);
  // The heights stack up: the dome stands at 1.6, the height of the hall, and the cupola at 3.6,
  // where the lookout's posts end at 3.05 + 0.55.
  return {{"Hall", hall, {{0.3, 0, -0.1}}},
          {"Dome", drum + OnionDome(0.95f).Up(0.5f), {{0.3, 1.6, -0.1}}},
          {"Lookout", tower, {{-1.15, 0, 0.85}}},
          {"Cupola", OnionDome(0.48f), {{-1.15, 3.6, 0.85}}}};
}

/// Arches from the origin along +z.
Shape Frond(float length, Paint paint) {
  constexpr int Sections = 8;
  std::vector<Path> sections;
  for (int section = 0; section <= Sections; ++section) {
    const float along = static_cast<float>(section) / Sections;
    // Switching between a narrow and a wide section gives the leaf its jagged edge, and the sine
    // brings both ends to a point.
    const float width = (section % 2 == 0 ? 0.13f : 0.2f) * glm::sin(along * glm::pi<float>());
    // Rises to about 0.09 a third of the way along, then droops to -0.25 at the tip. The edges lie
    // lower than this spine, so the leaf folds like a roof.
    const Vec3 spine(0, 0.55f * along - 0.8f * along * along, along);
    sections.push_back({spine, spine + Vec3(width, -0.5f * width, 0.3f * width),
                        spine + Vec3(-width, -0.5f * width, 0.3f * width)});
  }
  return Loft(sections, paint).Scaled(length);
}

/// Leans towards +z.
Shape Palm(float height, float lean) {
  const Path trunk = Curve({{0, -0.03f, 0}, {0, height * 0.5f, lean * 0.3f}, {0, height, lean}}, 4);
  Shape palm;
  for (std::size_t ring = 1; ring < trunk.size(); ++ring) {
    // Each ring is wider at its top than at its foot, so they overlap like old leaf bases. The
    // radius shrinks by 0.009 a ring and would turn negative at the 22nd, which limits how finely
    // the trunk can be divided.
    const float radius = 0.19f - 0.009f * ring;
    palm += Horn({trunk[ring - 1], trunk[ring]}, radius * 0.8f, radius,
                 ring % 2 == 0 ? Wood : Wood.Shaded(0.85f));
  }
  const Shape crown = Frond(1.35f, 0x2F9E5B).Ring(6) + Frond(1.1f, 0x6CC94F).Pitched(-32).Ring(5).Turned(25) +
                      Blob(0.13f, 0xF2862E, 0, 0.1f, 0).At(0, -0.2f, 0.18f).Ring(3);
  // The crown grows with the tree, to 1.07 for a height of 4 and 0.89 for 2.6. It is scaled before
  // At so that it stays on the end of the trunk.
  return palm + crown.Scaled(0.55f + height * 0.13f).At(trunk.back());
}

Shape Camel(Paint fur) {
  const auto leg = [&](float x, float z, float stride) {
    const Vec3 foot(x, 0.04f, z + stride);
    return Horn({{x, 0.85f, z}, {x, 0.42f, z + stride * 0.8f}, foot}, 0.11f, 0.05f, fur).Smooth(70) +
           Dome(0.09f, DarkWood, 6).At(foot.x, 0, foot.z + 0.02f);
  };
  const Path neck = Curve({{0, 0.95f, 0.4f}, {0, 0.95f, 0.75f}, {0, 1.25f, 0.92f}, {0, 1.55f, 0.92f}}, 2);
  const Shape head = Egg({0.15f, 0.14f, 0.19f}, fur, 8) +
                     Egg({0.11f, 0.095f, 0.14f}, Cream, 8).At(0, -0.04f, 0.17f) +
                     (Egg(Vec3(0.03f), Ink, 4).At(0.12f, 0.05f, 0.08f) +
                      Cone(0.05f, 0.13f, fur, 4).Rolled(-45).At(0.1f, 0.08f, -0.09f))
                         .MirroredX();
  // The strides pair the legs diagonally: the front one at +x and the back one at -x swing back or
  // forward with opposite signs to the other pair, so the camel walks.
  return leg(0.16f, 0.33f, 0.14f) + leg(-0.16f, 0.33f, -0.08f) + leg(0.16f, -0.36f, -0.14f) +
         leg(-0.16f, -0.36f, 0.08f) + Egg({0.3f, 0.3f, 0.6f}, fur).Up(0.95f) +
         Egg({0.21f, 0.3f, 0.28f}, fur, 8).At(0, 1.16f, -0.04f) + Horn(neck, 0.18f, 0.1f, fur).Smooth(70) +
         head.At(0, 1.6f, 0.98f) +
         Horn({{0, 1.02f, -0.56f}, {0, 0.9f, -0.68f}, {0, 0.6f, -0.68f}}, 0.025f, 0.05f, DarkWood, 4);
}

Shape SaddledCamel(Paint cloth, const Shape& load) {
  const Shape blanket = Panel(Archway(0.66f, 0.7f), 0.6f, cloth) +
                        Panel(Archway(0.68f, 0.71f), 0.06f, Gold).Row(2, {0, 0, 0.4f}).Up(0.005f) +
                        Cone(0.045f, 0.12f, White, 4).Row(4, {0, 0, 0.17f}).At(0.32f, -0.11f, 0).MirroredX();
  // The hump is centred at 1.16 and reaches 0.3 higher, so a load is put with its origin at 1.46,
  // on the very top. The rider and bales are modelled to fit that point.
  return Camel(0xC47F43) + blanket.At(0, 0.78f, -0.04f) +
         Torus(0.14f, 0.035f, cloth, 8, 4).At(0, 1.25f, 0.92f) + load.At(0, 1.46f, -0.04f);
}

Shape Nomad(Figure figure, Paint turban) {
  // The figure is a copy, so these settings do not reach the caller. They replace whatever skin,
  // hair colour or skirt setting was passed in.
  figure.skin = Tan;
  figure.hair = Ink;
  figure.wearsSkirt = true;
  return Person(figure) + (Egg({0.33f, 0.2f, 0.33f}, turban) + Ball(0.06f, Gold, 6).At(0, 0.03f, 0.32f))
                              .Pitched(-14)
                              .At(0, 1.33f, -0.03f);
}

Shape Jar(float height, Paint paint, Paint band) {
  // Drawn at a height of 1, which makes the final scale the real height. The band is painted
  // before scaling, so its limits match the profile's rings at 0.42 and 0.62 for a jar of any
  // size.
  return (Lathe({{0.18f, 0},
                 {0.38f, 0.42f},
                 {0.36f, 0.62f},
                 {0.15f, 0.84f},
                 {0.22f, 1},
                 {0.15f, 1},
                 {0.1f, 0.86f}},
                paint, 10)
              .Painted(band, [](Vec3 at, Vec3) { return at.y > 0.42f && at.y < 0.62f; }))
      .Scaled(height);
}

Shape Bales() {
  const auto roll = [](Paint paint) {
    return Rod({-0.42f, 0, 0}, {0.42f, 0, 0}, 0.12f, paint, 8) +
           Rod({-0.44f, 0, 0}, {0.44f, 0, 0}, 0.06f, Cream);
  };
  // The rolls rest on the load point, while the jars hang 0.6 below it, one on each flank.
  return roll(Crimson).At(0, 0.1f, 0.12f) + roll(Gold).At(0, 0.1f, -0.12f) + roll(Violet).Up(0.3f) +
         Jar(0.48f, Plaster, Blue).At(0.47f, -0.6f, 0).MirroredX();
}

Shape Carpet(Paint field, Paint border) {
  // The field is smaller than the border but thicker, so the border shows round it. Its top at
  // 0.045 is the height at which the host and the tea tray are placed.
  return Box({1.9f, 0.03f, 1.3f}, border) + Box({1.66f, 0.045f, 1.06f}, field) +
         Patch(Star(0.26f, 0.15f, 8), border).Row(3, {0.54f, 0, 0}).Up(0.057f) +
         Box({2.1f, 0.015f, 0.05f}, White).Row(9, {0, 0, 0.15f});
}

Shape Pavilion() {
  // The paint limits repeat heights from the profile, so moving a ring means moving its limit too.
  // The eaves start at 1.25, the height of the wall cloths.
  const Shape roof =
      Lathe({{1.25f, 1.25f}, {1.25f, 1.4f}, {0.95f, 1.52f}, {0.78f, 1.63f}, {0.4f, 1.95f}, {0.06f, 2.35f}},
            Violet)
          .Painted(Gold, [](Vec3 at, Vec3) { return at.y < 1.4f || at.y > 2; })
          .Painted(Plaster, [](Vec3 at, Vec3) { return at.y > 1.52f && at.y < 1.63f; }) +
      Cone(0.06f, 0.17f, Crimson, 4).At(0, 1.09f, 1.22f).Ring(12);
  const Shape cloth = Box({0.58f, 1.25f, 0.04f}, Plaster) +
                      Decal(Oblong(0.58f, 0.14f), Violet).At(0, 0.1f, 0.02f) +
                      Decal(Star(0.2f, 0.11f, 4), Crimson).At(0, 0.62f, 0.02f);
  Shape walls;
  // Nine cloths hang from 60 to 300 degrees. Leaving out 330, 0 and 30 keeps the front open
  // towards +z, where the flaps are. At this radius neighbours are 0.57 apart, so cloths 0.58 wide
  // just overlap.
  for (int panel = 2; panel < 11; ++panel) {
    walls += cloth.At(0, 0, 1.06f).Turned(panel * 30);
  }
  const Shape flap =
      Horn({{0.3f, 1.25f, 1.05f}, {0.66f, 0.55f, 0.92f}, {0.7f, 0, 0.9f}}, 0.2f, 0.08f, Crimson, 5);
  return Cylinder(1.04f, 0.04f, Violet) + walls + roof + flap.MirroredX() +
         Streamer(0.7f, Turquoise).Up(2.3f) + Cushion(0.6f, Gold).At(0, 0.04f, 0.45f);
}

Shape TeaTray() {
  const Shape pot =
      Lathe({{0.08f, 0}, {0.14f, 0.1f}, {0.06f, 0.24f}, {0.08f, 0.28f}, {0, 0.38f}}, Turquoise, 8) +
      Horn({{0.1f, 0.1f, 0}, {0.2f, 0.16f, 0}, {0.24f, 0.28f, 0}}, 0.035f, 0.015f, Turquoise, 4);
  return Taper(0.24f, 0.18f, 0.2f, DarkWood, 6) + Cylinder(0.36f, 0.04f, Gold).Up(0.2f) +
         (pot + Taper(0.04f, 0.055f, 0.1f, White, 6).At(0, 0, 0.25f).Ring(3)).Up(0.24f);
}

Shape Flamingo() {
  constexpr Paint Plumage = 0xFF8BA6;
  const Path neck = Curve({{0, 0.6f, 0.14f}, {0, 0.75f, 0.26f}, {0, 0.95f, 0.14f}, {0, 1.1f, 0.2f}}, 2);
  // The origin is at the water line and the leg goes 0.35 below it. Placed at Pool.y, the foot is
  // at -0.47, just above the pool's floor at -0.5.
  return Rod({0, -0.35f, 0}, {0, 0.5f, 0}, 0.018f, Crimson, 4) +
         Tube({{0.04f, 0.5f, 0}, {0.04f, 0.3f, -0.17f}, {0.02f, 0.25f, 0}}, 0.018f, Crimson, 4) +
         Egg({0.14f, 0.13f, 0.24f}, Plumage, 8).Up(0.58f) +
         Cone(0.09f, 0.22f, Coral, 4).Pitched(-80).At(0, 0.6f, -0.16f) +
         Tube(neck, 0.04f, Plumage, 5).Smooth(80) + Egg(Vec3(0.075f), Plumage, 6).At(neck.back()) +
         Cone(0.04f, 0.16f, Ink, 4).Pitched(125).At(0, 1.1f, 0.25f);
}

Shape Reeds() {
  const Shape rush = Cylinder(0.015f, 0.7f, DarkLeaf, 3) + Cylinder(0.04f, 0.2f, DarkWood, 5).Up(0.65f);
  return Tuft(0.6f, 0x4FB356) + rush.Pitched(13).Ring(3);
}

Shape Aloe() {
  return LeafBlade(0.5f, 0x4DB596).Pitched(-30).Ring(6).Up(0.03f) +
         LeafBlade(0.5f, 0x72CFA6).Pitched(-62).Ring(4) + Cylinder(0.02f, 0.6f, DarkLeaf, 4) +
         Cone(0.08f, 0.3f, Coral, 5).Up(0.55f);
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 2, .difficulty = 2};
  diorama.lighting = {.elevation = 42,
                      .heading = 172,
                      .sun = 0xFFF0D2,
                      .intensity = 0.78f,
                      .sky = 0xB2ACCC,
                      .horizon = 0xBDA8B4,
                      .ground = 0xC79C78};
  diorama.backdrop = {0x1C8FC4, 0x5FC9D8, 0xD5F0D8, 0xFFF3D6};
  diorama.postProcess = {.saturation = 1.05f};

  const Shape rider = Nomad({.top = White, .bottom = Blue, .sits = true, .rightHand = HandWaving}, Crimson);
  const Shape host =
      Nomad({.top = Turquoise, .bottom = Violet, .hairStyle = Hair::Long, .rightHand = HandWaving}, White);

  diorama.Piece("Desert", Large, Desert());
  diorama.Set("Inn", House, Inn(), {SpotAt(Bluff)});
  diorama.Piece("Pavilion", House, Pavilion(), {{-2.9, 0, 3.1, 70}});
  // Palm leans towards +z, so the turn in a spot also chooses the side to which the trunk bends.
  diorama.Piece("TallPalm", Tree, Palm(4, 0.8f), {{1.7, 0, -2, 150}, {-2.7, 0, 0.7, -30}});
  diorama.Piece("Palm", Tree, Palm(2.6f, 0.6f),
                {{2.4, 0, -1.5, 90}, {-3.7, 0, 1.2, -60}, {-0.2, 0, -4.8, 90}});
  diorama.Piece("LeadCamel", Animal, SaddledCamel(Crimson, rider.Scaled(0.72f).Up(-0.24f)),
                {{4.1, 0, 1.8, -22}});
  diorama.Piece("PackCamel", Animal, SaddledCamel(Turquoise, Bales()),
                {{4.45, 0, -0.4, 0}, {4.1, 0, -2.55, 20}});
  diorama.Piece("Calf", Animal, Camel(0xF2DDBB).Scaled(0.62f), {{1.8, 0.03, 2.9, -70}});
  diorama.Piece("Guide", Man, Nomad({.top = Violet, .bottom = Violet, .hasBeard = true}, White).Scaled(0.8f),
                {{3.6, 0, 3.6, 10}});
  diorama.Piece("Carpet", Furniture, Carpet(Violet, Gold), {{-0.6, 0, 4.1, 0}});
  diorama.Piece("Host", Woman, host.Scaled(0.8f), {{-1.1, 0.045, 3.9, 70}});
  diorama.Piece("TeaTray", Food, TeaTray(), {{-0.2, 0.045, 4.2}});
  diorama.Piece("Flamingo", Animal, Flamingo(), {{1.2, Pool.y, 0.1, -20}, {-0.2, Pool.y, 1.3, 120}});
  diorama.Piece("Jar", ExteriorDeco, Jar(0.7f, Blue, White),
                {{0.85, 0, 4.3}, {-1.9, 0, 4.7}, {-2.55, 0, 4.65}});
  // The reeds grow on the grass ring, so they share its radius of 2.15 and swap the water level
  // for 0.
  diorama.Piece("Reeds", Plant, Reeds(), SpotsAround({Pool.x, 0, Pool.z}, 2.15f, {110, 175, 280, 335}));
  diorama.Piece("Aloe", Plant, Aloe(),
                {{2.9, 0, 4.4}, {4.6, 0, 2.9}, {-4.75, 0, -0.9}, {-3.7, Bluff.y, -3.3}});
  diorama.Piece("Rocks", Rock, Rocks(0.4f, Sandstone, 2), {{-4.2, 0, 2.2}, {3, 0, -0.4}});
  diorama.Piece("Lily", Flower, Cylinder(0.24f, 0.04f, Leaf, 8) + Blossom(0.19f, White).Up(0.06f),
                {{0.9, Pool.y, 1.3}, {-0.8, Pool.y, 0.5}, {0.4, Pool.y, 1.8}});
  diorama.Reuse("0057_HarbourLight", "Crate", {{1.3, 0, 4.75, 20}, {-3.6, Bluff.y, -2.6, 20}});
}

const Exhibit exhibit("0061_CaravanOasis", Describe);

}  // namespace
}  // namespace kestrapine::content
