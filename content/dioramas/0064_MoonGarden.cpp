// The first harvest on the moon, and the rabbits who have always lived there come out to see it.

#include "content/kit/Exhibit.h"
#include "content/kit/Spots.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Nature.h"
#include "content/props/Storybook.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Models a lunar harvest scene from code-built shapes and registers it as an exhibit. Shape
// functions return either one Shape or a list of named SubPieces with their own spots.
// DescribeBase and DescribeHarvest hand these to the Diorama with a category and places to stand,
// and Describe wraps both with listing, light, backdrop and particles. The position constants
// below are shared by the ground relief and by the things standing on it, so a change to one moves
// both. Many other placements are plain numbers fitted to those constants.
constexpr Paint Dust = 0x9F9BD6;
constexpr Paint Basalt = 0x6A60B4;
constexpr Paint Red = 0xF2483F;
constexpr Paint Orange = 0xFF8A2B;
constexpr Paint Neon = Glow(0x62F0FF);
constexpr Paint Starlight = Glow(0xFFE27A);
// HalfMoon writes the surface width out as 11.2, twice this radius, so the two have to change
// together or the top and the underside stop meeting at the edge.
constexpr float MoonRadius = 5.6f;
// Unlike the other places this one has a height: 0.8 is the top of the launch deck, where the
// rocket stands.
constexpr Vec3 Pad{-2.4, 0.8, -2.3};
constexpr Vec3 Garden{-1.7, 0, 2.7};
constexpr Vec3 Home{2.4, 0, -2.5};
constexpr Vec3 Junction{0.2, 0, -0.1};
constexpr Vec3 Burrow{2.1, 0, 3.9};
constexpr Vec3 FarBurrow{-4.55, 0, 0.35};

Shape Crater(float radius, Paint paint) {
  return (Lathe({{1.25f, -0.12f}, {1, 0.22f}, {0.86f, 0.22f}, {0.66f, 0.03f}}, paint.Shaded(1.08f), 10)
              .Mottled(0.04f) +
          Patch(Oval(1.4f, 1.4f, 10), paint.Shaded(0.7f)).Up(0.06f))
      .Scaled(radius);
}

Shape Underside() {
  Shape underside = Dome(MoonRadius, Dust.Shaded(0.95f), 28).FadedUp(Basalt).Mottled(0.04f);
  for (int index = 0; index < 18; ++index) {
    // Even craters cycle through radii 0.5, 0.7 and 0.6 and sit close to the edge at 77 degrees
    // from the pole. Odd ones are larger and sit nearer the pole at 58. Steps of 20 degrees bring
    // the 18 craters once round.
    const float radius = index % 2 == 0 ? 0.5f + 0.1f * (index % 3) : 0.85f;
    underside += Crater(radius, Dust.Shaded(0.92f))
                     .Up(MoonRadius - 0.06f)
                     .Pitched(index % 2 == 0 ? 77 : 58)
                     .Turned(index * 20);
  }
  // The craters are placed on an upright dome, then the negative height scale turns everything
  // upside down together and flattens it to a depth of about 4.
  return underside.Scaled(1, -0.72f, 1);
}

// The crag stops 0.14 short of Pad.y, the thickness of the deck, so the deck's top lands on 0.8.
// The stairs don't follow Pad.y: three rises of 0.225 make 0.675, just above the 0.66 crag.
Shape LaunchPad() {
  const Shape deck = Cylinder(1.5f, 0.14f, Iron, 16) + Cylinder(1.56f, 0.1f, Gold, 16).Gored(Ink, 16) +
                     Torus(1.3f, 0.035f, Neon, 16, 4).Up(0.14f);
  return Crag(Oval(3.7f, 3.7f, 12), Pad.y - 0.14f, Basalt, Dust, 2) + deck.Up(Pad.y - 0.14f) +
         Stairs(3, {0.8f, 0.225f, 0.24f}, Steel).At(0, 0, 2.45f).Turned(12);
}

Shape HalfMoon() {
  // The first ring lies at -0.2, where HalfMoon also lowers the underside to meet it. The rest
  // share height 0, so they only divide the flat top, and the final scale of 0 closes it at the
  // centre.
  std::vector<Path> rings{Level(Oval(11.2f, 11.2f, 28), -0.2f)};
  for (float scale : {0.97f, 0.8f, 0.62f, 0.44f, 0.25f, 0.0f})
    rings.push_back(Level(Oval(11.2f, 11.2f, 28), 0, scale));
  const Shape plain =
      Loft(rings, Dust).LitBy(Garden, 3.4f, 0xC8F5D8).LitBy(Home, 3, 0xF5D5D0).Mottled(0.025f);
  // Two tracks 1.2 apart roughly match the rover's wheels at 0.58 either side. The lift of 0.012
  // keeps the flat patches from coinciding with the ground and flickering.
  const Shape tread = Patch(Oblong(0.2f, 0.1f), Basalt.Shaded(1.15f)).Row(2, {1.2f, 0, 0});
  return Underside().Up(-0.2f) + plain + LaunchPad().At(Pad.x, 0, Pad.z) + Crater(0.8f, Dust).At(Burrow) +
         Crater(0.6f, Dust).At(FarBurrow) +
         Strewn(Crater(0.3f, Dust),
                {{4.1, 0, 3}, {0.5, 0, 4.9}, {2.6, 0, 2.3}, {1.6, 0, -4.8}, {-4.3, 0, 2.4}}) +
         tread.Row(5, {0, 0, 0.22f}).Turned(-12).At(4.15f, 0.012f, -0.75f);
}

std::vector<SubPiece> Rocket() {
  const Shape engine =
      Lathe({{0.52f, 0}, {0.3f, 0.45f}, {0.6f, 0.55f}}, Iron) + Torus(0.5f, 0.06f, Glow(0xFFA23E), 12, 4);
  const Shape tank = Lathe({{0.6f, 0}, {0.84f, 0.6f}, {0.98f, 1.3f}}, White, 16).Smooth(30) +
                     Taper(0.98f, 1.02f, 0.3f, Red, 16).Gored(White, 16).Up(1.3f) +
                     Taper(1.02f, 1.03f, 0.3f, White, 16).Gored(Red, 16).Up(1.6f);
  // The extra 45 degrees sets the four portholes between the fins, which stand at 0, 90, 180 and
  // 270.
  const Shape cabin = Lathe({{1.03f, 0}, {1, 0.7f}, {0.84f, 1.5f}}, White, 16).Smooth(30) +
                      Porthole(0.34f, Blue, Neon).Pitched(-7).At(0, 0.72f, 0.97f).Ring(4).Turned(45);
  const Shape nose = Lathe({{0.87f, 0}, {0.62f, 0.65f}, {0.3f, 1.2f}, {0.04f, 1.55f}}, Red, 16).Smooth(30) +
                     Cylinder(0.025f, 0.4f, Steel, 4).Up(1.5f) + Ball(0.1f, Starlight, 6).Up(1.95f);
  // Negative x values run inwards. With the fin 0.95 from the axis, the top corner lies at radius
  // 0.90, just inside the tank wall, so no gap shows.
  const Outline blade{{-0.3, 0.85}, {0.12, 0.55}, {0.25, 0},    {0.47, 0},
                      {0.55, 0.9},  {0.3, 1.5},   {-0.05, 1.85}};
  // The turn swings the blade's outer edge from +x to +z, the direction that SpotsFacingOut points
  // away from the rocket.
  const Shape fin = (Panel(blade, 0.18f, Red, 0.05f) + Dome(0.2f, Gold, 8).At(0.34f, 0, 0)).Turned(-90);
  // Each height is the sum of the parts beneath it: engine 0.2 + 0.55 = 0.75, tank 0.75 + 1.9 =
  // 2.65, cabin 2.65 + 1.5 = 4.15. A part that changes height shifts every spot above it. The fins
  // reach down to 0, holding the engine 0.2 clear of the deck.
  return {{"Engine", engine, {{0, 0.2, 0}}},
          {"FuelTank", tank, {{0, 0.75, 0}}},
          {"Fin", fin, SpotsFacingOut({}, 0.95f, {0, 90, 180, 270})},
          {"Cabin", cabin, {{0, 2.65, 0}}},
          {"Nose", nose, {{0, 4.15, 0}}}};
}

/// Its arm reaches along +z.
Shape Gantry() {
  constexpr int Storeys = 6;
  constexpr float Storey = 0.72f;
  constexpr float Top = Storeys * Storey;
  const Shape brace = Rod({-0.3f, 0, 0.3f}, {0.3f, Storey, 0.3f}, 0.035f, Orange, 4) +
                      Rod({-0.3f, Storey, 0.3f}, {0.3f, Storey, 0.3f}, 0.035f, Orange, 4);
  Shape side = Box({0.1f, Top, 0.1f}, Orange).At(0.3f, 0, 0.3f);
  // Mirroring every second storey makes the diagonals zigzag: one ends at the top of the +x post
  // and the next starts there. Only one face and one post are built, and Ring(4) completes the
  // tower.
  for (int storey = 0; storey < Storeys; ++storey)
    side += brace.Scaled(storey % 2 == 0 ? 1 : -1, 1, 1).Up(storey * Storey);
  return Box({0.95f, 0.2f, 0.95f}, Iron) + side.Ring(4) + Box({0.9f, 0.12f, 0.9f}, Iron).Up(Top) +
         Box({0.6f, 0.45f, 0.6f}, White).Up(Top + 0.12f) +
         Box({0.62f, 0.16f, 0.62f}, Neon, 0.06f).Up(Top + 0.3f) +
         Cone(0.04f, 0.6f, Steel, 4).Up(Top + 0.55f) + Ball(0.1f, Glow(0xFF6A5E), 6).Up(Top + 1.15f) +
         Box({0.36f, 0.14f, 1.25f}, Steel).Row(2, {0, 2 * Storey, 0}).At(0, 4 * Storey, 0.85f);
}

/// Stands on its tip.
Shape Carrot(float length) {
  const Shape root = Lathe({{0.02f, 0}, {0.15f, 0.45f}, {0.21f, 0.88f}, {0.12f, 1}}, Orange, 7);
  return (root + LeafBlade(0.6f, 0x5FD455).Pitched(-62).Ring(3).Up(0.95f)).Scaled(length);
}

Shape VegetableBed(const Shape& crop) {
  return Box({1.15f, 0.2f, 0.46f}, Blue) + Box({1.03f, 0.03f, 0.34f}, DarkWood).Up(0.2f) +
         crop.Row(3, {0.35f, 0, 0}).Up(0.22f);
}

std::vector<SubPiece> Greenhouse() {
  constexpr float Radius = 1.85f;
  constexpr float Sill = 0.4f;
  const Shape footing = Cylinder(Radius + 0.12f, Sill, White, 16) +
                        Cylinder(Radius + 0.135f, 0.1f, Glow(0x8CFFB8), 16).Up(0.15f) +
                        Cylinder(Radius - 0.08f, 0.02f, 0xF5DC9A, 16).Up(Sill);
  // The ribs stop at 84 degrees, about 0.19 from the axis, and the 0.3 cap covers their open ends.
  const Shape rib = Tube(Arc(Radius, 0, 84, 5), 0.035f, White, 4);
  const Shape dome =
      (Dome(Radius, Glass(0x7FF0D8), 20).Smooth() + rib.Ring(6).Turned(15) +
       Cylinder(0.3f, 0.1f, White, 10).Up(Radius - 0.05f) + Dome(0.17f, Starlight, 8).Up(Radius + 0.05f))
          .Scaled(1, 1.2f, 1);
  const Shape apples =
      (Ball(0.12f, Red, 6).At(0, 1.5f, 0.4f) + Ball(0.12f, Red, 6).At(0.3f, 1.02f, 0.5f)).Ring(4);
  const Vec3 lawn(0, Sill + 0.02f, 0);
  // The carrots are lowered by 0.28 so that only their tops clear the soil. Their tips end 0.06
  // below the bed, hidden in the solid footing.
  return {{"Footing", footing},
          {"GlassDome", dome, {{0, Sill, 0}}},
          {"AppleTree", LeafyTree(1.8f, 0x3DBE3A, 3) + apples, {SpotAt(lawn)}},
          {"CarrotBed", VegetableBed(Carrot(0.55f).Up(-0.28f)), SpotsAround(lawn, 1.15f, {0, 180})},
          {"FlowerBed", VegetableBed(Daisy(0.5f, 0xFF7FB5)), SpotsAround(lawn, 1.15f, {90, 270}, 90)}};
}

Shape Habitat() {
  // Turning the ring of six portholes by 30 degrees leaves +z free for the airlock.
  const Shape lower = Lathe({{1.15f, 0}, {1.35f, 0.3f}, {1.35f, 1.05f}, {1.1f, 1.4f}}, White, 16).Smooth(30) +
                      Cylinder(1.38f, 0.14f, Orange, 16, 0).Up(0.26f) +
                      Porthole(0.21f, Iron, LampLight).At(0, 0.76f, 1.33f).Ring(6).Turned(30);
  const Shape upper = Cylinder(0.9f, 0.16f, Teal, 16).Up(1.4f) +
                      Cylinder(0.78f, 0.42f, LampLight, 12, 0).Up(1.56f) +
                      Cylinder(0.04f, 0.42f, White, 4).At(0, 1.56f, 0.79f).Ring(12) +
                      Dome(0.92f, Teal, 16).Scaled(1, 0.55f, 1).Smooth().Up(1.98f);
  const Shape airlock = Panel(Archway(0.85f, 1.15f), 0.6f, Orange, 0.05f).At(0, 0, 1.35f) +
                        Door(0.5f, 0.92f, Navy, White).At(0, 0, 1.62f) +
                        Porthole(0.11f, White, Neon).At(0, 0.66f, 1.74f);
  return lower + upper + airlock;
}

Shape RadioDish() {
  const Shape bowl =
      Lathe({{0.1f, 0}, {0.5f, 0.14f}, {0.8f, 0.42f}, {0.75f, 0.43f}, {0.45f, 0.2f}, {0, 0.1f}}, White) +
      Torus(0.78f, 0.04f, Red, 12, 4).Up(0.43f) +
      Rod({0, 0.32f, 0.6f}, {0, 0.9f, 0}, 0.02f, Iron, 4).Ring(3) + Ball(0.1f, Glow(0xFF6A5E), 6).Up(0.92f);
  return Taper(0.28f, 0.09f, 0.6f, Iron, 8) + bowl.Pitched(42).Up(0.56f);
}

/// Joins the habitat and the greenhouse; its origin is the hub between them.
Shape Walkway() {
  // Builds a corridor along +z, starting at 0.4 inside the hub, then turns it towards its target.
  // The angle follows the position constants but the length doesn't: Home is about 3.26 away, so
  // 0.4 + 1.65 = 2.05 reaches just past the habitat wall at 1.91. Moving either building means
  // refitting its length.
  const auto corridor = [](Vec3 towards, float length) {
    const Shape hoop = Panel(Archway(0.8f, 0.82f), 0.1f, Blue).Row(3, {0, 0, length / 4});
    const Shape tube = Panel(Archway(0.7f, 0.76f), length, White) + hoop;
    return tube.At(0, 0, length / 2 + 0.4f).Turned(glm::degrees(glm::atan(towards.x, towards.z)));
  };
  return corridor(Home - Junction, 1.65f) + corridor(Garden - Junction, 1.15f) +
         Cylinder(0.66f, 0.85f, White) + Cylinder(0.675f, 0.18f, Neon, 12, 0).Up(0.48f) +
         Dome(0.58f, Orange).Scaled(1, 0.7f, 1).Smooth().Up(0.85f);
}

/// Lies flat, centred on the origin.
Shape SolarCells(int columns, int rows) {
  constexpr float Cell = 0.3f;
  // Cells are 0.07 thick against a 0.04 board, so after the 0.015 drop they stand out equally on
  // both faces.
  const Shape cells = Box({0.26f, 0.07f, 0.26f}, 0x3D74F0).Row(columns, {Cell, 0, 0}).Row(rows, {0, 0, Cell});
  return Box({columns * Cell + 0.06f, 0.04f, rows * Cell + 0.06f}, White) + cells.Up(-0.015f);
}

Shape SolarArray() {
  return Taper(0.18f, 0.05f, 0.75f, Iron, 6) + SolarCells(3, 3).Pitched(35).Up(0.75f);
}

Shape Satellite() {
  return (Box({0.4f, 0.45f, 0.4f}, Gold).Up(-0.22f) + Taper(0.05f, 0.26f, 0.2f, White, 8).Up(0.22f) +
          Rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.03f, Steel, 4) +
          SolarCells(2, 2).Pitched(55).At(0.68f, 0, 0).MirroredX())
      .Rolled(-22);
}

Shape OxygenTank() {
  return Egg(Vec3(0.42f), Teal, 12).Up(0.62f) + Cylinder(0.435f, 0.12f, White).Up(0.56f) +
         Rod({0, 0, 0.4f}, {0, 0.5f, 0.3f}, 0.04f, Iron, 4).Ring(4) +
         Cylinder(0.1f, 0.12f, Gold, 6).Up(1.02f);
}

Shape Earth() {
  // Three sine waves of differing frequency add up to irregular patches, and land is wherever
  // their sum exceeds 0.25.
  const auto isLand = [](Vec3 at, Vec3) {
    return glm::sin(at.x * 5 + 1) + glm::sin(at.y * 6 + at.z * 2) + glm::sin(at.z * 5.5f) > 0.25f;
  };
  // Order matters: ice is painted after land and covers it beyond about 63 degrees of latitude,
  // and the roll comes last so the caps tilt with the globe.
  return Blob(0.85f, Glow(0x2F8BEA), 0, 0, 2)
      .Painted(Glow(0x62CC66), isLand)
      .Painted(Glow(0xE4F1FF), [](Vec3 at, Vec3) { return glm::abs(at.y) > 0.76f; })
      .Mottled(0.05f)
      .Rolled(20);
}

Shape RingedPlanet() {
  const Shape globe = Egg(Vec3(0.5f), Glow(0xD9508F), 12).FadedUp(0xF2A066);
  return (globe + Torus(0.8f, 0.12f, Glow(0xD9B0F0), 18, 4).Scaled(1, 0.2f, 1)).Rolled(14);
}

/// Plump, so that it shines from every side.
Shape PlumpStar(float radius) {
  const Outline star = Star(radius, radius * 0.5f);
  const float depth = radius * 0.5f;
  // The outline shrinks to a point above and below, giving a star as thick as its radius. It is
  // lofted lying down, then pitched upright.
  const Shape lying = Loft({Level(star, -depth, 0), Level(star, 0), Level(star, depth, 0)}, Starlight);
  return lying.Mottled(0.08f).Pitched(-90);
}

Shape Stardust() {
  Shape dust;
  for (int mote = 0; mote < 34; ++mote) {
    // Steps of 137.5 degrees, the golden angle, keep successive motes from lining up while they
    // climb from 4.4 to about 8.7. Those falling far towards +x and +z are dropped, leaving that
    // side open.
    const Vec3 place = Around(3.4f + 0.5f * (mote % 5), mote * 137.5f) + AxisUp * (4.4f + 0.13f * mote);
    if (place.x + place.z > 2.5f) continue;
    dust += Blob(0.045f + 0.012f * (mote % 3), Glow(mote % 2 == 0 ? 0xFFFFFF : 0xA8E6FF), 0, 0, 0).At(place);
  }
  return dust;
}

std::vector<SubPiece> Rover() {
  const Shape chassis = Box({0.9f, 0.26f, 2.1f}, Gold) +
                        Box({0.08f, 0.2f, 1.1f}, White).At(0.4f, 0.26f, -0.45f).MirroredX() +
                        Ball(0.1f, Neon, 6).At(0.27f, 0.14f, 1.05f).MirroredX();
  const Shape cab =
      Box({0.86f, 0.62f, 0.8f}, White, 0.14f) + Box({0.66f, 0.26f, 0.83f}, Neon, 0.05f).Up(0.22f) +
      Box({0.89f, 0.26f, 0.46f}, Neon, 0.05f).Up(0.22f) + Dome(0.13f, Glow(0xFF6A5E), 8).Up(0.62f);
  // The wheel is centred on its axle before being rolled onto its side; that way one shape fits
  // both sides of the rover. Its radius of 0.3 is also the axle height, which puts the tyres on
  // the ground.
  const Shape wheel =
      (Cylinder(0.3f, 0.26f, Iron, 10).Gored(Ink, 10) + Cylinder(0.15f, 0.3f, Orange, 6, 0).Up(-0.02f))
          .Up(-0.13f)
          .Rolled(90);
  Spots axles;
  for (float x : {0.58f, -0.58f}) {
    for (float z : {-0.72f, 0.0f, 0.72f}) axles.push_back({x, 0.3f, z});
  }
  return {{"Chassis", chassis, {{0, 0.32, 0}}},
          {"Wheel", wheel, axles},
          {"Cab", cab, {{0, 0.58, 0.58}}},
          {"PrizeCarrot", Carrot(1.45f).Pitched(-62), {{0, 0.6, 0.16}}}};
}

Shape Astronaut(Paint trim, Vec3 rightHand) {
  // Hand positions are measured from the astronaut's feet, not the shoulder. The second arm is
  // built on the same side and flipped by a negative x scale, because MirroredX would keep both
  // copies.
  const auto arm = [&](Vec3 hand) {
    return Rod({0.18f, 0.72f, 0}, hand, 0.085f, White).Smooth(70) + Egg(Vec3(0.1f), trim, 6).At(hand);
  };
  const Shape leg =
      Cylinder(0.11f, 0.42f, White, 6, 0).Smooth(70) + Box({0.22f, 0.14f, 0.3f}, trim, 0.04f).At(0, 0, 0.03f);
  const Shape face = Egg({0.25f, 0.2f, 0.17f}, 0xF7C9A3) +
                     Egg({0.03f, 0.04f, 0.02f}, Ink, 4).At(0.09f, 0.01f, 0.155f).MirroredX() +
                     Torus(0.24f, 0.035f, trim, 12, 4).Pitched(90).Scaled(1, 0.82f, 1).At(0, 0, 0.06f);
  return leg.At(0.13f, 0, 0).MirroredX() + Egg({0.27f, 0.3f, 0.22f}, White).Up(0.6f) + arm(rightHand) +
         arm({0.38f, 0.46f, 0.04f}).Scaled(-1, 1, 1) + Box({0.42f, 0.5f, 0.22f}, trim).At(0, 0.4f, -0.27f) +
         Box({0.18f, 0.12f, 0.06f}, Neon).At(0, 0.56f, 0.2f) +
         (Egg(Vec3(0.34f), White, 12) + face.At(0, 0, 0.2f)).Pitched(-12).Up(1.12f);
}

Shape Gardener() {
  const Vec3 hand(0.3f, 0.72f, 0.38f);
  // Sliding the carrot down before pitching makes it swing about a point near its crown, so the
  // crown stays by the hand and the tip points forward.
  return Astronaut(Orange, hand) + Carrot(0.55f).Up(-0.44f).Pitched(-110).At(hand + Vec3(0, 0, 0.16f));
}

// The carrot is flattened but still thicker than the 0.03 cloth, so it shows on both faces.
Shape CarrotFlag() {
  return Taper(0.16f, 0.1f, 0.1f, Iron, 6) + Cylinder(0.035f, 2, Steel, 6) + Ball(0.07f, Gold, 6).Up(2.03f) +
         (Box({0.9f, 0.6f, 0.03f}, White) +
          Carrot(0.52f).Scaled(1.3f, 1, 0.6f).Rolled(-62).At(-0.36f, 0.12f, 0))
             .At(0.47f, 1.35f, 0);
}

Shape Beacon() {
  return Taper(0.15f, 0.06f, 0.4f, White, 6) + Ball(0.13f, Starlight, 8).Up(0.5f);
}

Shape FuelDrum() {
  return Cylinder(0.25f, 0.6f, Gold, 8) + Cylinder(0.27f, 0.07f, Iron, 8).Row(2, {0, 0.36f, 0}).Up(0.27f) +
         Cylinder(0.1f, 0.05f, Neon, 6).Up(0.6f);
}

void DescribeBase(Diorama& diorama) {
  // The stardust is merged into the ground shape, so it belongs to that piece and has no spot of
  // its own.
  diorama.Piece("HalfMoon", Medium, HalfMoon() + Stardust());
  diorama.Set("Rocket", Vehicle, Rocket(), {SpotAt(Pad)});
  diorama.Set("Greenhouse", House, Greenhouse(), {SpotAt(Garden)});
  diorama.Piece("Habitat", House, Habitat(), {SpotAt(Home, 75)});
  diorama.Piece("Walkway", Structure, Walkway(), {SpotAt(Junction)});
  // The turn of -48 aims the arm at the rocket: from here Pad lies -1.8 in x and 1.6 in z.
  diorama.Piece("Gantry", Structure, Gantry(), {{-0.6, 0, -3.9, -48}});
  // The habitat roof peaks near 2.49, so a height of 2.42 sinks the dish's foot slightly into the
  // curve.
  diorama.Piece("RadioDish", Structure, RadioDish(), {SpotAt(Home + AxisUp * 2.42f, 85)});
  diorama.Piece("OxygenTank", Etc, OxygenTank(), {{0.7, 0, -4.3}, {0.3, 0, -2.4}});
  diorama.Piece("Earth", Etc, Earth(), {{-3.6, 6.2, 1.6}});
  diorama.Piece("RingedPlanet", Etc, RingedPlanet(), {{2.2, 6.9, -3.2, 45}});
  diorama.Piece("Satellite", Vehicle, Satellite(), {{4, 5.2, -2.4, 45}});
  diorama.Piece("Star", LightObject, PlumpStar(0.3f),
                {{-0.2, 7.8, -3.2, 45},
                 {-3.4, 7.4, 0, 45},
                 {-2.8, 4.3, 4.2, 45},
                 {-4, 3.4, 0.2, 45},
                 {-2.6, 8.8, 2.2, 45},
                 {3.4, 7.6, -3.9, 45}});
}

void DescribeHarvest(Diorama& diorama) {
  // Position and heading go with the tracks in HalfMoon, which share the -12 turn and trail
  // behind; move both together.
  diorama.Set("Rover", Vehicle, Rover(), {{3.85, 0, 1.1, -12}});
  diorama.Piece("Gardener", Woman, Gardener(), {{1.4, 0, 2.1, 25}});
  diorama.Piece("Pilot", Man, Astronaut(Blue, {0.5f, 1.05f, 0.1f}), {{2.1, 0, 0.3, 55}});
  // The small lifts match the crater floors: 0.06 x 0.8 is about 0.05 at Burrow, and 0.06 x 0.6
  // about 0.04 at FarBurrow.
  diorama.Piece(
      "MoonRabbit", Animal, Rabbit().Scaled(1.45f),
      {SpotAt(Burrow + AxisUp * 0.05f, 110), {3.2, 0, 3.3, 110}, SpotAt(FarBurrow + AxisUp * 0.04f, -60)});
  diorama.Piece("Leveret", Animal, Rabbit(0xFFD3E2).Scaled(1.1f), {{0.6, 0, 3.5, 75}, {0.85, 0, 4.35, 75}});
  diorama.Piece("Flag", ExteriorDeco, CarrotFlag(), {{3.9, 0, -3.5, 20}});
  diorama.Piece("SolarArray", Etc, SolarArray(), SpotsAround({}, 4.95f, {203, 252}, 225));
  diorama.Piece("FuelDrum", Block, FuelDrum(), {{-3, 0, 0.3}, {-3.55, 0, 0.75}, {2.9, 0, -4.3}});
  // The rings of props around the edge stay within radius 5.15, since the flat ground ends at 0.97
  // x 5.6, about 5.43.
  diorama.Piece("Beacon", LightObject, Beacon(), SpotsAround({}, 5.15f, {12, 73, 90, 166, 264, 343}));
  diorama.Piece("RoseCrystal", Rock, Crystals(1.05f, Glow(0xB84BE0), 0xFFA8E0),
                SpotsAround({}, 5.05f, {-6, 102, 299}));
  diorama.Piece("IceCrystal", Rock, Crystals(0.75f, Glow(0x2F8BEA), 0x9CFFF2),
                SpotsAround({}, 5.15f, {53, 176, 284}));
  diorama.Piece("MoonRock", Rock, Rocks(0.3f, Dust, 4), SpotsAround({}, 5.05f, {63, 226}));
}

void Describe(Diorama& diorama) {
  // Designated initialisers must keep the order in which the members are declared, and each
  // assignment replaces the whole struct, so omitted fields take their defaults.
  diorama.listing = {.level = 3, .difficulty = 3};
  diorama.lighting = {.elevation = 44,
                      .heading = 190,
                      .sun = 0xFFF3EA,
                      .intensity = 0.62f,
                      .sky = 0x9EA0D2,
                      .horizon = 0xA39CD0,
                      .ground = 0x86A8DC};
  diorama.backdrop = {0x0B1038, 0x14205C, 0x1B3C80, 0x1F6C9E};
  diorama.postProcess = {
      .exposure = 1.02f, .saturation = 1.08f, .vignette = 0.15f, .bloom = 0.5f, .bloomThreshold = 0.95f};

  DescribeBase(diorama);
  diorama.TabBreak();
  DescribeHarvest(diorama);
  diorama.Effect("Twinkles",
                 {{.shape = ParticleShape::Sparkle,
                   .colors = {White.color, Starlight.color, Neon.color},
                   .rate = 12,
                   .lifetime = 3,
                   .area = {9, 5, 9},
                   .size = 0.3f}},
                 {0, 5.5, 0});
}

// Nothing else here refers to Describe, so this object is the scene's only link to the rest of the
// program.
const Exhibit exhibit("0064_MoonGarden", Describe);

}  // namespace
}  // namespace kestrapine::content
