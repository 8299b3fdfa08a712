// The lamps are lit and the cocoa is hot, but there is time for one more turn round the pond.

#include "content/kit/Exhibit.h"
#include "content/kit/Spots.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Storybook.h"
#include "content/props/Street.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds a snowy village scene from small functions that each return a Shape, or a list of
// SubPieces for things that come in parts. Describe sets the listing, light and backdrop, then
// DescribeStreet and DescribeSkating build the shapes and put them in the Diorama by position and
// turn. Describe itself is handed to the Exhibit at the end under the scene's name. The constants
// below tie the ground to what stands on it: Lamps, Green and Kiosk place both the warm patches on
// the snow and the things that cast them, while Terrace and Pond set the heights for houses and
// skaters.
constexpr Paint Berry = 0xDE3F45;
constexpr Paint Spruce = 0x23876B;
constexpr Paint Slate = 0x7F8CBF;
constexpr Paint Hearth = Glow(0xFFB53D);
constexpr Paint Lamplit = 0xFFD9A8;
// Height of the raised ground at the back. The stairs divide it by four, and what stands up there
// takes it as its y, so a change here moves them together.
constexpr float Terrace = 0.75f;
// The small y lifts the ice just clear of the snow, which is level at 0. Those on the ice take
// Pond.y for their feet, but give their own x and z, so moving the pond means moving them too.
constexpr Vec3 Pond{1.5, 0.03, 1.6};
constexpr Vec3 Green{-3, 0, 2.7};
constexpr Vec3 Kiosk{3.7, 0, -1.2};
// Read by Snowfield for the pools of light and by DescribeStreet for the lamp posts, so a post and
// its pool cannot drift apart.
const Path Lamps{{-1.2, 0, 0.5}, {1.3, 0, -1.2}, {4.6, 0, 0.9}, {0.7, 0, 4.6}};

/// A level top in rings, fine enough to take pools of lamplight.
Shape Snowfield(const Outline& outline) {
  constexpr int Rings = 10;
  std::vector<Path> rings{Level(outline, -0.36f, 0.98f), Level(outline, -0.26f), Level(outline, -0.1f)};
  // Runs from 10 down to 0, which gives eleven rings: scale 0.975 at the edge, 0.4875 at ring 5,
  // and 0 at the last, where the ring shrinks to a point and closes the top. The float comes first
  // in the product, so ring / Rings is never a whole-number division.
  for (int ring = Rings; ring >= 0; --ring) rings.push_back(Level(outline, 0, 0.975f * ring / Rings));
  Shape snow = Loft(rings, 0xE2ECFF).Smooth().LitBy(Green, 2.6f, Lamplit).LitBy(Kiosk, 1.9f, Lamplit);
  for (Vec3 lamp : Lamps) snow = snow.LitBy(lamp, 1.3f, Lamplit);
  return snow;
}

Shape Icicles(const Outline& edge) {
  Shape icicles;
  for (Vec2 point : edge) {
    const Vec3 root(point.x, 0, point.y);
    // The cone is rolled right over so that it hangs with its tip down, and the noise varies its
    // length from one point of the edge to the next.
    const Shape icicle = Cone(0.13f, 0.5f + 0.22f * Noise(root), 0xDDF3FF, 4).Rolled(180);
    // The small icicle is moved to the edge first and turned afterwards, so the turn swings it
    // about the middle of the scene, about a quarter of a unit along the rim. Turned before the
    // move, it would only spin inside the big one.
    icicles += icicle.At(root) + icicle.Scaled(0.6f).At(root).Turned(2.5f);
  }
  return icicles;
}

Shape Ice() {
  const Outline shore =
      Rounded({{-2.5, -0.6}, {-1.2, -2.4}, {1.2, -2.2}, {2.5, -0.6}, {2.3, 1.8}, {0, 2.5}, {-1.9, 1.7}});
  Path bank = Level(shore, 0);
  // Repeating the first two points carries the tube of snow over its own start, so the bank closes
  // without a gap. The initializer list holds copies, so the points stay valid even if the vector
  // has to grow.
  bank.insert(bank.end(), {bank[0], bank[1]});
  // The lowest ring is a short skirt at -0.02. With the pond's lift of 0.03 it ends at 0.01, and
  // the rings inside it give the light in the middle some points to fall on.
  const Shape sheet =
      Loft({Level(shore, -0.02f), Level(shore, 0), Level(shore, 0, 0.5f), Level(shore, 0, 0)}, 0x3FA9EA)
          .LitBy({}, 2.8f, 0x9CEBFA);
  // Arc draws upright, in x and y, so the pitch lays the trail flat on the ice. From 20 to 300
  // degrees it leaves the loop open.
  const Shape trail = Tube(Arc(0.85f, 20, 300, 14), 0.018f, White, 3).Pitched(90);
  return sheet + Tube(bank, 0.17f, Snow).Smooth(70) + trail.At(0.7f, 0, -0.5f) +
         trail.Turned(170).At(-0.6f, 0, 0.6f);
}

/// The first flakes, hanging in the air.
Shape Flurry() {
  Shape flurry;
  for (int flake = 0; flake < 60; ++flake) {
    // Steps of 137.5 degrees keep one flake well away from the next without a visible pattern.
    // Flake 8 is at 1100 degrees, which is 20, with radius 2.2 + 0.5 * 1 = 2.7 and height 3.4 +
    // 0.48 = 3.88. These flakes are part of the model and stay put; the falling ones come from the
    // Snowfall effect.
    const Vec3 place = Around(2.2f + 0.5f * (flake % 7), flake * 137.5f) + AxisUp * (3.4f + 0.06f * flake);
    flurry += Blob(0.04f + 0.01f * (flake % 3), Glow(0xE6EEFF), 0, 0, 0).At(place);
  }
  return flurry;
}

Shape Village() {
  Outline rim;
  for (int degrees = 0; degrees < 360; degrees += 9) {
    const Vec3 way = Around(1, degrees);
    // The cosine goes round four times, so the rim is a square with soft corners: radius 5.15 at 0
    // degrees and 6.05 at 45. The step of 9 degrees lands exactly on both.
    rim.push_back(Vec2(way.x, way.z) * (5.6f - 0.45f * glm::cos(glm::radians(4.0f * degrees))));
  }
  const Outline hill{{-3.85, -3.85}, {-2.6, -4.45}, {-1, -4.5},   {0.8, -4.5},   {2.3, -4.4},
                     {2.7, -3.5},    {2.6, -2.2},   {1.6, -1.85}, {-0.7, -1.75}, {-1.75, -0.9},
                     {-1.9, 0.3},    {-2.6, 0.75},  {-4.3, 0.7},  {-4.5, -1},    {-4.45, -2.6}};
  const Shape drift = Dome(0.45f, Snow, 8).Scaled(1.3f, 0.5f, 1).Smooth();
  // The snow's lowest ring, at -0.36, hangs past the plinth's top at -0.3 and hides the joint. The
  // four stairs rise 0.1925 each, 0.77 in all, so the top one ends just over the terrace's 0.75
  // instead of lying in the same plane. They are moved before they are turned, which swings them
  // on to the diagonal in front of the hill.
  return Snowfield(rim) + Plinth(Inset(rim, 0.12f), {{0.75f, 0x5A72BD}, {0.25f, 0x3F4F99}}).Up(-0.3f) +
         Icicles(Inset(rim, 0.1f)).Up(-0.25f) + Crag(hill, Terrace, Slate, Snow, 3) + Ice().At(Pond) +
         Stairs(4, {1.1f, Terrace / 4 + 0.005f, 0.24f}, Slate).Capped(Snow).At(0, 0, -0.9f).Turned(45) +
         Strewn(drift, {{-1.8, 0, 4.6}, {4.3, 0, -3.2}, {-4.2, 0, 3.5}});
}

/// A gable to +z, under a thick quilt of snow.
Shape SnowyRoof(float width, float depth, float rise) {
  const float half = width / 2 + 0.22f;
  // Carries the slope on down past the wall for the 0.22 of overhang. For a chalet, with width 1.6
  // and rise 0.95, the eaves come to -0.26.
  const float eaves = -0.22f * rise / (width / 2);
  // Walks along the underside from left to right and back over the top, which makes one closed
  // band. The thickness is measured straight up, not across the slope.
  const auto chevron = [&](float thickness) {
    return Outline{{-half, eaves},        {0, rise},
                   {half, eaves},         {half, eaves + thickness},
                   {0, rise + thickness}, {-half, eaves + thickness}};
  };
  // The timber fills 0 to 0.13 above the slope and the snow 0.08 to about 0.38, so they overlap
  // and no gap shows. The icicles are laid out for one side and mirrored to the other, and their
  // spacing follows the depth.
  return Panel(chevron(0.13f), depth + 0.3f, DarkWood) +
         Panel(chevron(0.3f), depth + 0.4f, Snow, 0.06f).Scaled(1.05f, 1, 1).Up(0.08f) +
         Cone(0.05f, 0.22f, 0xDDF3FF, 3)
             .Rolled(180)
             .Row(5, {0, 0, depth / 4.5f})
             .At(half + 0.02f, eaves + 0.1f, 0)
             .MirroredX();
}

Shape LitWindow() {
  // A row of a row gives panes two by two. They sit at z 0.03, half the frame's depth, which is
  // its front face.
  return Box({0.42f, 0.5f, 0.06f}, White) +
         Decal(Oblong(0.14f, 0.18f), Hearth).Row(2, {0.18f, 0, 0}).Row(2, {0, 0.22f, 0}).At(0, 0.16f, 0.03f) +
         Box({0.5f, 0.06f, 0.18f}, Snow).Up(-0.06f);
}

Shape Wreath() {
  return Torus(0.14f, 0.055f, Spruce, 8, 4).Pitched(90) + Blob(0.06f, Berry, 0, 0, 0).At(0, -0.13f, 0.05f);
}

// The offsets of the parts are from the foot of the house, so the same parts serve wherever the
// house is put. The roof and chimney are placed from the wall height, and follow it when that
// changes.
std::vector<SubPiece> Chalet(Paint paint, float height) {
  constexpr float Width = 1.6f;
  constexpr float Rise = 0.95f;
  const Shape pair = LitWindow().Row(2, {0.76f, 0, 0});
  // Pairs of windows go on both sides and the back, but the front has a single one at x 0.4, since
  // the door takes the place at -0.35. The round windows sit above the wall height, in the gables.
  Shape windows = pair.At(0, 0.45f, Width / 2).Turned(90).MirroredX() +
                  pair.At(0, 0.45f, Width / 2).Turned(180) + LitWindow().At(0.4f, 0.45f, Width / 2) +
                  Porthole(0.15f, White, Hearth).At(0, height + 0.3f, Width / 2).MirroredZ();
  // An upper window reaches from 1.35 to 1.85, so it needs walls taller than that. Of the heights
  // used below, 2.1 gets the second row, while 1.35 and 1.5 do not.
  if (height > 2) windows += pair.At(0, 1.35f, Width / 2).Ring(4);
  const Shape door = ArchedWindow(0.42f, 0.85f, White, DarkWood) + Wreath().At(0, 0.58f, 0.08f);
  // Turned so that the gables face along z, as SnowyRoof's do. Walls and roof share Width and Rise
  // and must go on doing so, or the roof would lift off the gables or cut into them.
  const Shape walls = GabledWalls({Width, height, Width}, Rise, paint).Turned(90) + windows +
                      door.At(-0.35f, 0.1f, Width / 2 + 0.02f);
  const Shape chimney = Box({0.34f, 0.85f, 0.34f}, Clay) + Box({0.44f, 0.15f, 0.44f}, Snow).Up(0.83f) +
                        Cylinder(0.09f, 0.14f, Iron, 6).Up(0.97f);
  // At x 0.48 the slope is 0.95 * (1 - 0.48 / 0.8) = 0.38 above the walls, and timber and snow add
  // about as much again. A chimney foot at 0.55 is therefore buried, with no gap on the downhill
  // side.
  return {{"Walls", walls},
          {"Roof", SnowyRoof(Width, Width, Rise), {{0, height, 0}}},
          {"Chimney", chimney, {{0.48f, height + 0.55f, -0.3f}}}};
}

std::vector<SubPiece> ClockTower() {
  // One side of the tower, with one corner post. Ring(4) repeats it round the tower, which gives
  // windows on four sides and a post at each corner.
  const Shape face = ArchedWindow(0.3f, 0.7f, Slate, Hearth).At(0, 1.8f, 0.65f) +
                     ArchedWindow(0.5f, 0.95f, Slate, Berry).At(0, 0.1f, 0.66f) +
                     Box({0.18f, 2.9f, 0.18f}, Slate).At(0.6f, 0, 0.6f);
  const Shape dial =
      Porthole(0.42f, Gold, Glow(0xFFEDB8)) +
      (Box({0.05f, 0.33f, 0.02f}, Ink) + Box({0.06f, 0.24f, 0.02f}, Ink).Rolled(150)).At(0, 0, 0.06f);
  const Shape clock = Box({1.6f, 0.14f, 1.6f}, Snow) + Box({1.4f, 1.15f, 1.4f}, Berry).Up(0.14f) +
                      dial.At(0, 0.7f, 0.7f).Ring(4);
  // Four steps round the lathe make a square pyramid, and the turn of 45 degrees brings its flat
  // sides in line with the tower. It is capped while still unturned, so snow and roof turn
  // together.
  const Shape steeple =
      Lathe({{1.25f, 0}, {1.25f, 0.14f}, {0.62f, 0.55f}, {0.04f, 2}}, Teal, 4).Capped(Snow).Turned(45) +
      Ball(0.12f, Gold, 6).Up(2.05f);
  // The heights add up by hand: the tower is 2.9 tall, and the clock's snow and case are 0.14 +
  // 1.15 = 1.29, which puts the steeple at 4.19. Change one and those above it must move.
  return {{"Tower", Box({1.3f, 2.9f, 1.3f}, Cream) + face.Ring(4)},
          {"Clock", clock, {{0, 2.9, 0}}},
          {"Steeple", steeple, {{0, 4.19, 0}}}};
}

Shape Garland(float radius, int bulbs) {
  constexpr std::array Colors{Hearth, Glow(0xFF5A5A), Glow(0x6FE0FF)};
  Shape garland = Torus(radius, 0.035f, Gold, 12, 3);
  for (int bulb = 0; bulb < bulbs; ++bulb) {
    // The three colours take turns, so a count that divides by three, like the 15, 12, 9 and 6
    // used below, also joins up neatly where the ring closes. With 7, bulbs 6 and 0 would be
    // neighbours of the same colour.
    garland += Blob(0.11f, Colors[bulb % Colors.size()], 0, 0, 0)
                   .At(Around(radius + 0.04f, 360.0f * bulb / bulbs))
                   .Up(-0.05f);
  }
  return garland;
}

// The garlands narrow as they climb, to follow the cone of the tree, and tilt to alternate sides.
// Their radii and heights are set by hand for this Height, so a taller tree needs new ones.
std::vector<SubPiece> FestiveFir() {
  constexpr float Height = 4.2f;
  return {{"Fir", Pine(Height, Spruce.Shaded(1.1f))},
          {"LongGarland", Garland(1.1f, 15).Rolled(5), {{0, 0.98, 0}}},
          {"MiddleGarland", Garland(0.88f, 12).Rolled(-6), {{0, 1.78, 0}}},
          {"ShortGarland", Garland(0.67f, 9).Rolled(7), {{0, 2.55, 0}}},
          {"TopGarland", Garland(0.42f, 6).Rolled(-8), {{0, 3.32, 0}}},
          {"Star", Panel(Star(0.38f, 0.17f), 0.1f, Hearth).Ring(4).Turned(45), {{0, Height + 0.15f, 0}}}};
}

Shape CocoaKiosk() {
  const Shape pot = Cylinder(0.17f, 0.28f, Clay, 8) + Cone(0.19f, 0.12f, Gold, 8).Up(0.28f);
  // The counter's top is at 0.55 + 0.06 = 0.61, where the pot and cups stand. The posts reach 1.4
  // and the roof starts at 1.35, so their ends are hidden in it.
  return Box({1.2f, 0.55f, 0.7f}, Berry) + Box({0.1f, 0.5f, 0.73f}, White).Row(4, {0.28f, 0, 0}) +
         Box({1.35f, 0.06f, 0.85f}, Glow(0xE9A560)).Up(0.55f) +
         Box({0.07f, 0.8f, 0.07f}, DarkWood).At(0.55f, 0.6f, 0.3f).MirroredX().MirroredZ() +
         SnowyRoof(0.7f, 1.1f, 0.28f).Turned(90).Up(1.35f) + pot.At(-0.3f, 0.61f, 0) +
         Cylinder(0.07f, 0.14f, White, 6).Row(3, {0.19f, 0, 0}).At(0.25f, 0.61f, 0.25f) +
         Blob(0.06f, Hearth, 0, 0, 0).Row(6, {0.24f, 0, 0}).At(0, 1.12f, 0.55f).MirroredZ();
}

Shape Scarf(Paint paint) {
  return Torus(0.17f, 0.06f, paint, 8, 4) +
         Beam({0.08f, 0, -0.15f}, {0.25f, -0.05f, -0.55f}, 0.13f, 0.04f, paint);
}

// The figure is taken by value, so giving it a beanie leaves the caller's own alone, and overrides
// another hat set there. The scarf takes the hat's colour.
Shape Skater(Figure figure, float lean) {
  figure.hat = Hat::Beanie;
  const Shape blades = Box({0.03f, 0.07f, 0.34f}, Steel).At(0.1f, 0, 0.03f).MirroredX();
  // The lean comes after the parts are joined, with the origin under the blades, so the skater
  // tips over the ice as one and the feet stay on their spot.
  return (blades + (Person(figure) + Scarf(figure.hatPaint).Up(0.84f)).Up(0.06f)).Rolled(lean).Scaled(0.8f);
}

Shape Snowman() {
  const Shape arm = Rod({0.25f, 0.8f, 0}, {0.62f, 1.05f, 0}, 0.025f, DarkWood, 4);
  const Shape coal = Blob(0.035f, Ink, 0, 0, 0);
  // The balls overlap by a good part of their size, and the lowest reaches down to 0.32 - 0.42 =
  // -0.1, so it sits in the snow, not on a single point. One arm and one eye are made, and
  // mirrored for the other side.
  return Egg(Vec3(0.42f), Snow).Up(0.32f) + Egg(Vec3(0.3f), Snow).Up(0.8f) + Egg(Vec3(0.23f), Snow).Up(1.2f) +
         Scarf(Berry).Up(1.02f) + (arm + coal.At(0.08f, 1.26f, 0.2f)).MirroredX() +
         coal.Row(2, {0, 0.14f, 0}).At(0, 0.8f, 0.29f) +
         Cone(0.045f, 0.24f, 0xFF8A2B, 5).Pitched(90).At(0, 1.19f, 0.2f) +
         Lathe({{0.26f, 0}, {0.26f, 0.03f}, {0.15f, 0.03f}, {0.17f, 0.28f}}, Ink, 8).Rolled(10).Up(1.37f);
}

Shape CandyCane() {
  // The stick runs up at x 0.16, which is where the arc of that radius begins at 0 degrees, so
  // stick and hook meet without a step.
  Path cane{{0.16, -0.62, 0}, {0.16, -0.46, 0}, {0.16, -0.3, 0}, {0.16, -0.15, 0}};
  for (Vec3 point : Arc(0.16f, 0, 200, 5)) cane.push_back(point);
  Shape candy;
  // Starts at 1 because a stripe joins a point to the one before it. Odd stripes are berry and
  // even ones white.
  for (std::size_t stripe = 1; stripe < cane.size(); ++stripe) {
    candy += Rod(cane[stripe - 1], cane[stripe], 0.055f, stripe % 2 == 0 ? White : Berry, 5);
  }
  // Brings the foot of the stick, at (0.16, -0.62), to the origin.
  return candy.At(-0.16f, 0.62f, 0);
}

Shape Woodpile() {
  const Shape log = Log(0.11f, 0.6f);
  // The logs lie one diameter apart, 0.22. The upper two fall over the gaps, and 0.19 is the
  // height at which round logs rest in them: 0.22 * sin 60.
  return log.Row(3, {0, 0, 0.22f}) + log.Row(2, {0, 0, 0.22f}).Up(0.19f) +
         Box({0.62f, 0.13f, 0.46f}, Snow, 0.06f).Up(0.36f);
}

Shape Sledge() {
  const Path runner{{0, 0.03, -0.45}, {0, 0.03, 0.35}, {0, 0.14, 0.5}, {0, 0.3, 0.42}};
  return (Tube(runner, 0.03f, Berry, 4) + Box({0.04f, 0.16f, 0.04f}, Berry).Row(2, {0, 0, 0.45f}).Up(0.03f))
             .At(0.2f, 0, 0)
             .MirroredX() +
         Box({0.14f, 0.04f, 0.8f}, PaleWood).Row(3, {0.17f, 0, 0}).Up(0.18f);
}

Shape Reindeer() {
  const Shape antler = Tube({{0.06f, 0, 0}, {0.2f, 0.2f, -0.04f}, {0.2f, 0.45f, 0}}, 0.025f, Cream, 4) +
                       Rod({0.2f, 0.2f, -0.04f}, {0.38f, 0.32f, 0}, 0.022f, Cream, 4);
  // The head is built about its own centre and moved to the neck at the end. The nose stays
  // outside the mirrored group, as it lies on the middle line and would be doubled.
  const Shape head = Egg({0.13f, 0.13f, 0.2f}, Wood, 8) +
                     Blob(0.055f, Glow(0xFF4A45), 0, 0, 0).At(0, 0, 0.21f) +
                     (antler.Up(0.08f) + Blob(0.025f, Ink, 0, 0, 0).At(0.1f, 0.05f, 0.08f) +
                      LeafBlade(0.2f, Wood).Turned(100).At(0.08f, 0.06f, -0.08f))
                         .MirroredX();
  return Egg({0.19f, 0.2f, 0.38f}, Wood, 8).Up(0.58f) +
         Taper(0.04f, 0.07f, 0.52f, DarkWood, 5).Row(2, {0, 0, 0.44f}).At(0.1f, 0, 0).MirroredX() +
         Horn({{0, 0.6f, 0.24f}, {0, 0.95f, 0.36f}}, 0.15f, 0.09f, Cream) + head.At(0, 1, 0.43f) +
         Egg(Vec3(0.07f), White, 6).At(0, 0.68f, -0.37f);
}

void DescribeStreet(Diorama& diorama) {
  diorama.Piece("Village", Medium, Village() + Flurry());
  diorama.Set("ClockTower", Structure, ClockTower(), {{-3, Terrace, -3}});
  diorama.Set("TallHouse", House, Chalet(0xF2A93E, 2.1f), {{-0.75, Terrace, -3.3}});
  diorama.Set("RedHouse", House, Chalet(Berry, 1.35f), {{1.45, Terrace, -3.2}});
  diorama.Set("TealHouse", House, Chalet(Teal, 1.5f), {{-3.3, Terrace, -0.6, 90}});
  diorama.Set("FestiveFir", Tree, FestiveFir(), {SpotAt(Green)});
  diorama.Piece("Fir", Tree, SnowyFir(2.3f, Spruce), {{3.75, 0, -3.6}, {-4.6, 0, 1.75}});
  // The two with Terrace for a height stand on the hill and the other two on the low ground. A
  // height is not looked up from the ground here, so it must be changed along with x and z.
  diorama.Piece("Sapling", Tree, SnowyFir(1.3f, Spruce),
                {{4.6, 0, -2.4}, {-4.05, Terrace, -2.05}, {-2.05, Terrace, -4.05}, {-3, 0, 4.6}});
  Spots lamps;
  for (Vec3 lamp : Lamps) lamps.push_back(SpotAt(lamp));
  diorama.Piece("Lamp", LightObject, StreetLamp(1.8f, Navy).Capped(Snow, 0.7f), lamps);
}

void DescribeSkating(Diorama& diorama) {
  constexpr Vec3 ArmOut{0.55f, 0.8f, 0};
  diorama.Piece("CocoaKiosk", Food, CocoaKiosk(), {SpotAt(Kiosk, 20)});
  diorama.Piece("Dancer", Woman,
                Skater({.top = Berry,
                        .bottom = White,
                        .hair = 0xC9692F,
                        .hairStyle = Hair::Pigtails,
                        .hatPaint = White,
                        .wearsSkirt = true,
                        .rightHand = HandWaving,
                        .leftHand = ArmOut},
                       -8),
                {{1.1, Pond.y, 2.7, 60}});
  diorama.Piece(
      "Racer", Man,
      Skater({.top = Spruce, .skin = 0xB97A52, .hair = Ink, .rightHand = ArmOut, .leftHand = ArmOut}, 10),
      {{2.8, Pond.y, 1, 20}});
  // Scaled on top of Skater's own 0.8, so this one is 0.64 of full size, a child beside the other
  // two.
  diorama.Piece("Beginner", Man,
                Skater({.top = Gold, .hatPaint = Berry, .rightHand = HandWaving, .leftHand = HandWaving}, 14)
                    .Scaled(0.8f),
                {{0.6, Pond.y, 0.7, 45}});
  diorama.Piece("Puppy", Animal, Dog(PaleWood, DarkWood).Scaled(0.85f), {{2.6, Pond.y, 2.7, 20}});
  diorama.Piece("Snowman", ExteriorDeco, Snowman(), {{-0.9, 0, 3.7, 55}});
  diorama.Piece("Reindeer", Animal, Reindeer(), {{-1.15, 0, 1.9, 10}});
  diorama.Piece("Sledge", Toy, Sledge(), {{4.05, 0, 3.6, -40}});
  // Both sorts of parcel are placed about Green, so they go with the big fir if it is moved.
  diorama.Piece("RedParcel", Toy, Parcel(Berry, Gold), SpotsAround(Green, 1.25f, {50, 310}, 20));
  diorama.Piece("BlueParcel", Toy, Parcel(Blue, White), SpotsAround(Green, 1.15f, {20, 78}, -10));
  diorama.Piece("Fence", Wall, PicketFence(1.3f, Wood).Capped(Snow, 0.3f),
                {{1.8, 0, 4.65}, {4.65, 0, 2, 90}});
  diorama.Piece(
      "CandyCane", ExteriorDeco, CandyCane(),
      {{-0.55, Terrace, -2.05, 45}, {-2, Terrace, -0.75, 45}, {2.5, 0, -0.95, 45}, {4.7, 0, -0.4, 45}});
  diorama.Piece("Woodpile", Etc, Woodpile(), {{3.4, 0, -2.35, 20}});
  diorama.Piece("Hare", Animal, Rabbit(PaleWood), {{-0.3, 0, 4.5, 80}});
  diorama.Piece("Robin", Animal, Bird(Berry, DarkWood).Scaled(0.8f),
                {{3.3, 0, 4.2, 100}, {2.2, Terrace, -2.15, 100}});
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 2,
                     .difficulty = 3,
                     .gemPrice = 150,
                     .seasonFrom = "2026-12-01 00:00:00",
                     .seasonTo = "2027-02-28 23:59:59"};
  diorama.lighting = {.elevation = 38,
                      .heading = 195,
                      .sun = 0xE2DAEE,
                      .intensity = 0.43f,
                      .sky = 0x8293CE,
                      .horizon = 0xB8A8C8,
                      .ground = 0xB0A0B8};
  diorama.backdrop = {0x1B3384, 0x3560B8, 0x7C93DB, 0xE6B5C8};
  diorama.postProcess = {
      .exposure = 1, .saturation = 1.08f, .vignette = 0.15f, .bloom = 0.7f, .bloomThreshold = 0.94f};

  DescribeStreet(diorama);
  // Falls between the two calls, so the pieces of the street are added before the break and those
  // of the skating after it.
  diorama.TabBreak();
  DescribeSkating(diorama);
  // Flakes start about 7.5 up and sink 1 a second for 7 seconds, so they vanish near the ground,
  // about 0.5 above it. A longer life would carry them through the snow. At 30 a second, some 210
  // are in the air.
  diorama.Effect("Snowfall",
                 {{.colors = {Color::White()},
                   .rate = 30,
                   .lifetime = 7,
                   .area = {9, 1, 9},
                   .velocity = {0, -1, 0},
                   .sway = 0.3f,
                   .size = 0.11f}},
                 {0, 7.5, 0});
}

// Objects like this are set up in the order they are written, so Lamps, which Describe needs, is
// ready before the Exhibit is made.
const Exhibit exhibit("0067_WinterVillage", Describe);

}  // namespace
}  // namespace kestrapine::content
