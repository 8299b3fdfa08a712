// The last week of the summer holidays. The picture diary lies open, the fan hums, and the net is ready.

#include "content/kit/Exhibit.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Household.h"
#include "content/props/Nature.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Models a holiday room as a set of small functions, with one function returning one finished
// shape, built around its own origin out of primitives that are added, moved and mirrored.
// Describe sets the light and backdrop, then places the shapes with x, y, z and an optional turn
// in degrees. Heights tie the parts together: whatever stands on the rug or the desk takes its y
// from RugTop or DeskTop. The Exhibit object at the end passes Describe to the kit under the
// exhibit's id.
constexpr Paint Mint = 0x8FD9C8;
constexpr Paint Sky = 0x8ECDF2;
constexpr float RugTop = 0.06f;
// The desk is a 1.5 high table placed at RugTop, so its surface is at 1.56. Change the table's
// height in Describe and this constant together, or the things on the desk will float or sink.
constexpr float DeskTop = RugTop + 1.5f;

Shape Floorboards() {
  Shape rug;
  const std::array<Paint, 5> bands{0x62B8D9, Cream, 0xFFD66B, Cream, 0x9AD6E8};
  // Widths shrink from 6.2 to 4.0 while tops climb from 0.028 to RugTop in steps of 0.008. The
  // small steps keep the overlapping ovals from sharing a plane, which would make their colours
  // flicker.
  for (int band = 0; band < std::ssize(bands); ++band) {
    const float width = 6.2f - 0.55f * band;
    rug += Slab(Oval(width, width, 28), RugTop - 0.008f * (4 - band), bands[band]);
  }
  return Plinth(RoundedRectangle(8.5f, 8.5f, 0.25f), {{0.3f, Wood}, {0.45f, DarkWood}}).Up(-0.1f) +
         Planks(8.2f, 8.2f, 11, PaleWood).Up(-0.12f) + rug.At(0.5f, 0, 0.5f);
}

// Lofts a skin through four ovals, narrowest at height 0.75 where the curtain is tied, then
// repeats it as three overlapping folds.
Shape Curtain() {
  std::vector<Path> rings;
  for (const Vec2 course : {Vec2(0.3f, 0), Vec2(0.14f, 0.75f), Vec2(0.36f, 1.5f), Vec2(0.46f, 2.6f)}) {
    rings.push_back(Level(Oval(course.x, 0.26f, 6), course.y));
  }
  Shape folds;
  for (int fold = 0; fold < 3; ++fold) {
    // Shifts a fold sideways by its index, and further the more a point's height differs from
    // 0.75. The third fold moves 0.22 at the tie but about 0.55 at the top, 2.6 up, so the cloth
    // fans out from the coral band.
    folds += Loft(rings, fold == 1 ? White : Gold).Warped([=](Vec3 point) {
      return point - AxisRight * (fold * (0.11f + 0.09f * glm::abs(point.y - 0.75f)));
    });
  }
  return folds + Box({0.46f, 0.14f, 0.32f}, Coral).At(-0.11f, 0.68f, 0);
}

Shape WindowWall() {
  // Four blocks frame an opening 3.8 wide, from height 1.5 to 4.1. Trim, glazing bars and curtains
  // are measured from these numbers.
  const Shape wall = Box({5.6f, 1.5f, 0.3f}, Mint, 0) +
                     Box({0.9f, 2.6f, 0.3f}, Mint, 0).At(2.35f, 1.5f, 0).MirroredX() +
                     Box({5.6f, 0.6f, 0.3f}, Mint, 0).Up(4.1f);
  const Shape trim = Box({5.7f, 0.3f, 0.42f}, White) + Box({5.8f, 0.18f, 0.46f}, White).Up(4.7f) +
                     Box({4.3f, 0.16f, 0.8f}, White).Up(1.42f) + Box({4, 0.14f, 0.4f}, White).Up(4.02f) +
                     Box({0.16f, 2.5f, 0.38f}, White).Row(2, {3.76f, 0, 0}).Up(1.55f) +
                     Box({0.1f, 2.5f, 0.14f}, White).Up(1.55f) + Box({3.7f, 0.1f, 0.12f}, White).Up(3.1f);
  const Shape chime = Rod({0, 0, 0}, {0, 1.1f, 0}, 0.015f, Ink, 4) +
                      Dome(0.24f, Sky).FadedDown(Blue).Up(0.3f) +
                      Box({0.18f, 0.5f, 0.02f}, Coral).Up(-0.48f).Pitched(-14);
  const Shape flowerBox =
      Box({3.4f, 0.4f, 0.4f}, Wood).Up(0.9f) + BerryBush(0.3f, Leaf, Pink).Row(5, {0.62f, 0, 0}).Up(1.28f);
  // Curtain, knob and bracket are grouped so that one MirroredX makes the other side. The 2.6 long
  // curtain starts at 1.75 and so ends at the rod's height of 4.35; the chime's 1.1 string, hung
  // from 3.25, ends there too. The flower box has a negative z, outside the room.
  return wall.FadedUp(Mint.Shaded(1.08f)) + trim +
         Rod({-2.5f, 4.35f, 0.36f}, {2.5f, 4.35f, 0.36f}, 0.06f, Wood) +
         (Curtain().At(2.2f, 1.75f, 0.36f) + Ball(0.13f, Wood, 8).At(2.55f, 4.35f, 0.36f) +
          Rod({2.4f, 4.35f, 0}, {2.4f, 4.35f, 0.36f}, 0.05f, Wood))
             .MirroredX() +
         chime.At(0.75f, 3.25f, 0.36f) + flowerBox.At(0, 0, -0.4f);
}

Shape Bookcase() {
  // Row centres its copies on the origin. The two shelves therefore lie at 0.63 plus and minus
  // 0.525, and their tops, at 0.225 and 1.275, carry the books placed at 0.23 and 1.28.
  const Shape frame = Box({0.14f, 2.3f, 1.1f}, Wood).Row(2, {2.7f, 0, 0}) +
                      Box({2.6f, 0.12f, 1.04f}, Wood).Row(2, {0, 1.05f, 0}).Up(0.63f) +
                      Box({3, 0.16f, 1.24f}, PaleWood).Up(2.3f) +
                      Box({2.6f, 2.2f, 0.08f}, Wood.Shaded(0.85f)).At(0, 0.1f, -0.45f);
  const Shape toyBox =
      Box({0.95f, 0.65f, 0.8f}, Coral) + Panel(Star(0.24f, 0.11f), 0.04f, Gold).At(0, 0.32f, 0.41f);
  // Fixed to the rear of the back board, so it shows from outside the room once the bookcase is
  // turned by 90.
  const Shape poster = Box({1.3f, 1.5f, 0.03f}, Cream) + Panel(Star(0.45f, 0.2f), 0.07f, Gold).Up(0.85f) +
                       Box({0.9f, 0.1f, 0.07f}, Blue).Up(0.2f);
  return frame + BookRow(0.9f, {Coral, Gold, Teal, Blue, Pink, Leaf, Navy}).At(-0.5f, 1.28f, 0.08f) +
         Bottle(0.8f, Leaf).At(0.85f, 1.28f, 0.15f) +
         BookRow(0.85f, {Navy, Cream, Coral, Sky, Gold}).At(0.7f, 0.23f, 0.08f) +
         toyBox.At(-0.65f, 0.23f, 0.05f) + poster.At(0, 0.5f, -0.5f);
}

Shape Globe() {
  const Shape earth = Blob(0.62f, 0x4FA9E8, 0, 0, 2).Painted(0x8BD06A, [](Vec3 at, Vec3) {
    return glm::sin(at.x * 6 + 1) + glm::sin(at.y * 7) * glm::cos(at.z * 6) > 0.45f;
  });
  // The tilt comes before the lift, so ball, arc and axis lean about the ball's centre. Lifting
  // first would swing them around the foot. The arc's lowest point ends at 1.06 - 0.72 = 0.34,
  // just inside the stand's top at 0.36.
  return Lathe({{0.42f, 0}, {0.4f, 0.1f}, {0.09f, 0.18f}, {0.07f, 0.36f}}, DarkWood) +
         (earth.Capped(White, 0.94f) + Tube(Arc(0.72f, -95, 95), 0.045f, Gold) +
          Rod({0, -0.76f, 0}, {0, 0.8f, 0}, 0.035f, Gold))
             .Rolled(-20)
             .Up(1.06f);
}

Shape Diary() {
  const Shape pages = Box({2.1f, 0.05f, 1.45f}, Coral) +
                      Box({0.97f, 0.08f, 1.33f}, White, 0.03f).At(0.5f, 0.05f, 0).MirroredX();
  const Shape drawing =
      Patch(Star(0.24f, 0.15f, 9), Gold).At(0.66f, 0, -0.33f) +
      Patch({{0.1f, 0.55f},
             {0.9f, 0.55f},
             {0.9f, 0.25f},
             {0.7f, 0.33f},
             {0.5f, 0.22f},
             {0.3f, 0.33f},
             {0.1f, 0.22f}},
            Blue) +
      Patch({{0.2f, 0.12f}, {0.55f, 0.12f}, {0.3f, -0.25f}}, Coral) +
      Patch(RoundedRectangle(0.7f, 0.05f, 0.02f, 1), Steel).Row(5, {0, 0, 0.22f}).At(-0.5f, 0, 0);
  const Shape pencil = Cylinder(0.07f, 0.9f, Gold, 6) + Cylinder(0.07f, 0.13f, Pink, 6).Up(-0.13f) +
                       Taper(0.07f, 0.025f, 0.16f, PaleWood, 6).Up(0.9f) +
                       Cone(0.025f, 0.07f, Ink, 6).Up(1.06f);
  // The page surface is at 0.13, so the drawing floats 0.01 above it to stay visible. The pencil
  // is modelled upright, then laid down; its centre is at 0.2, the page height plus its radius of
  // 0.07.
  return pages + drawing.Up(0.14f) + pencil.Pitched(-90).Turned(-28).At(-0.8f, 0.2f, 0.55f);
}

Shape Watermelon() {
  // Makes a sector with its tip at the origin and its arc centred on 270 degrees, straight down.
  const auto wedge = [](float radius, float thickness, Paint paint) {
    Outline outline{{0, 0}};
    for (Vec3 point : Arc(radius, 238, 302, 5)) outline.emplace_back(point);
    return Panel(outline, thickness, paint);
  };
  const Shape seed = Ball(1, Ink, 4).Scaled(0.03f, 0.05f, 0.02f).At(0, 0, 0.13f).MirroredZ();
  // The smaller the wedge, the thicker it is, so flesh and pale rim stand out from the rind on
  // both faces. Grounded puts the lowest point at 0, which lets the scaled copy rest on the dish
  // at the same height.
  const Shape slice = (wedge(0.86f, 0.2f, DarkLeaf).Up(-0.01f) + wedge(0.78f, 0.23f, 0xE4F5C8).Up(-0.005f) +
                       wedge(0.71f, 0.26f, 0xF8505A) + seed.Up(-0.3f) + seed.Row(2, {0.26f, 0, 0}).Up(-0.5f))
                          .Grounded();
  return Dish(0.72f, Sky) + slice.Turned(20).At(-0.08f, 0.07f, -0.2f) +
         slice.Scaled(0.88f).Turned(50).At(0.2f, 0.07f, 0.22f);
}

Shape Lemonade() {
  // The glass profile runs up the outside, over the lip and down the inside to 0.66, just above
  // the drink's surface at 0.65.
  return Cylinder(0.36f, 0.04f, Teal) + Taper(0.21f, 0.26f, 0.56f, 0xFFD04A).FadedUp(0xFFEC9A).Up(0.09f) +
         Lathe({{0.24f, 0.04f}, {0.31f, 0.8f}, {0.28f, 0.8f}, {0.27f, 0.66f}}, Glass(0xDDF4FF)) +
         Tube({{0, 0.3f, 0}, {-0.13f, 1, 0.05f}, {-0.32f, 1.14f, 0.12f}}, 0.035f, Coral) +
         (Cylinder(0.19f, 0.05f, Gold, 10) + Cylinder(0.15f, 0.07f, 0xFFF3B8, 10).Up(-0.01f))
             .Pitched(90)
             .At(0.3f, 0.8f, 0);
}

Shape Fan() {
  const Shape blade = Slab(Oval(0.55f, 0.68f, 8), 0.03f, Blue).FadedUp(Sky).Rolled(18).At(0, 0, 0.44f);
  const Shape wire =
      Tube({{0, 0.26f, 0.1f}, {0, 0.2f, 0.7f}, {0, 0, 0.92f}, {0, -0.2f, 0.7f}, {0, -0.24f, 0.2f}}, 0.016f,
           White, 4);
  // The head is modelled facing up, because Ring copies around the vertical axis. Pitching it by
  // 84 afterwards turns it forward, leaving it aimed 6 degrees above level.
  const Shape head = blade.Ring(4) + wire.Ring(12) + Torus(0.92f, 0.05f, Teal, 20) +
                     Cylinder(0.2f, 0.36f, Gold).Up(-0.06f) +
                     Lathe({{0.15f, -0.8f}, {0.32f, -0.68f}, {0.34f, -0.22f}, {0.1f, -0.05f}}, Cream);
  return Lathe({{0.72f, 0}, {0.72f, 0.14f}, {0.5f, 0.26f}, {0.15f, 0.32f}}, Teal, 16) +
         Cylinder(0.08f, 0.1f, White, 8).Row(3, {0.22f, 0, 0}).At(0, 0.22f, 0.42f) +
         Horn({{0, 0.2f, -0.15f}, {0, 1.9f, -0.25f}}, 0.16f, 0.11f, Cream, 10) +
         head.Pitched(84).At(0, 2.05f, 0.2f);
}

Shape Sunflowers() {
  const auto sunflower = [](float height, float lean) {
    const Vec3 head(lean, height, 0.2f);
    // Twelve petals are 30 degrees apart, so turning the second layer by 15 puts its petals in the
    // gaps of the first.
    const Shape bloom = Blossom(0.62f, Gold, DarkWood, 12) +
                        Blossom(0.52f, 0xFFA92E, DarkWood, 12).Turned(15).Up(0.04f) +
                        Dome(0.27f, DarkWood, 10).Scaled(1, 0.55f, 1).Mottled(0.15f).Up(0.1f) +
                        Cone(0.25f, 0.2f, Leaf, 8).Pitched(180);
    return Tube(Curve({{0, 0, 0}, {lean * 0.5f, height * 0.6f, -0.06f}, head}, 3), 0.05f, DarkLeaf) +
           bloom.Pitched(55).At(head + Vec3(0, 0.06f, 0.1f)) +
           LeafBlade(0.75f).Pitched(-20).Turned(lean > 0 ? 70 : -70).At(lean * 0.4f, height * 0.5f, -0.05f);
  };
  return FlowerPot(1.05f) + (sunflower(2.3f, 0.2f) + sunflower(1.35f, -0.4f).Turned(-20).At(-0.1f, 0, 0.12f) +
                             LeafBlade(0.7f).Pitched(-35).Ring(3))
                                .Up(0.92f);
}

Shape Satchel() {
  const Shape body = Panel(Archway(0.8f, 1.25f), 1.15f, Coral, 0.07f).Turned(90);
  const Shape strap = Tube(
      Curve({{0.28f, 1.1f, -0.25f}, {0.32f, 0.85f, -0.62f}, {0.36f, 0.3f, -0.58f}, {0.36f, 0.12f, -0.36f}},
            3),
      0.06f, DarkWood, 4);
  const Shape buckle = Box({0.14f, 0.5f, 0.05f}, DarkWood).At(0.28f, 0.22f, 0.53f) +
                       Box({0.2f, 0.16f, 0.08f}, Gold).At(0.28f, 0.3f, 0.54f);
  return body + Box({1, 0.75f, 0.2f}, Coral.Shaded(0.88f)).At(0, 0.1f, 0.42f) + (strap + buckle).MirroredX() +
         Tube(Arc(0.2f, 0, 180, 5), 0.045f, DarkWood).Up(1.22f) +
         Rod({0.64f, 0.25f, 0.1f}, {0.64f, 1.4f, -0.15f}, 0.07f, Cream);
}

Shape HatAndNet() {
  const Shape hat =
      Lathe({{0.85f, 0}, {0.85f, 0.04f}, {0.47f, 0.13f}, {0.42f, 0.45f}, {0.25f, 0.56f}}, 0xF5D58A, 16)
          .Mottled(0.03f) +
      Taper(0.49f, 0.47f, 0.15f, Blue, 16).Up(0.12f);
  // The hoop's near edge, at 2.4 - 0.42 = 1.98, overlaps the end of the handle at 2.
  const Shape net = Rod({0, 0.04f, 0}, {0, -0.01f, 2}, 0.05f, Leaf) +
                    (Torus(0.42f, 0.045f, Gold) + Dome(0.41f, White).Scaled(1, 0.9f, 1).Gored(0xDDEAF0, 12))
                        .At(0, -0.015f, 2.4f);
  return hat + net.At(0.95f, 0, -0.9f);
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 1, .difficulty = 1};
  diorama.lighting = {.elevation = 52, .heading = 170, .sun = 0xFFF3D8, .sky = 0xBCC6DA, .horizon = 0xBDBAC6};
  diorama.backdrop = {0x7FCDF5, 0xB3E5F7, 0xE6F6EA, 0xFFF3C9};
  diorama.postProcess = {.saturation = 1.05f};

  diorama.Piece("Floor", Medium, Floorboards());
  diorama.Piece("Desk", Furniture, Table({4.2f, 1.5f, 2.4f}, 0xF3D7A4, Wood), {{0.3, RugTop, -0.1}});
  diorama.Piece("Window", Window, WindowWall(), {{-0.2, 0, -3.6}});
  diorama.Piece("Bookcase", Furniture, Bookcase(), {{-3.4, 0, -1.1, 90}});
  diorama.Piece("Fan", InteriorDeco, Fan(), {{-3, 0, 2.9, 75}});
  diorama.Piece("Sunflowers", Flower, Sunflowers(), {{3.3, 0, -2.6, 35}});
  // The cat is scaled before it is lifted; the other way round, the 0.33 would grow to about 0.63.
  diorama.Piece("Cat", Animal, Cushion(1.8f, 0x7C9CE0) + SleepingCat(0xF5A54A).Scaled(1.9f).Up(0.33f),
                {{0.1, RugTop, 2.5, 20}});
  diorama.Piece("Diary", Etc, Diary(), {{0.1, DeskTop, 0.2}});
  diorama.Piece("Watermelon", Food, Watermelon(), {{1.7, DeskTop, -0.55}});
  diorama.Piece("Lemonade", Food, Lemonade(), {{-1.3, DeskTop, -0.8}});
  // 2.46 is the top of the bookcase: its 0.16 board starts at 2.3.
  diorama.Piece("Globe", InteriorDeco, Globe(), {{-3.4, 2.46, -0.6}});
  diorama.Piece("HatAndNet", Toy, HatAndNet(), {{2.3, RugTop, 2}});
  diorama.Piece("Satchel", Etc, Satchel().Scaled(0.9f), {{3, RugTop, -0.1, 80}});
}

// Constructed during static initialisation, so Describe is handed over without a call from this
// code.
const Exhibit exhibit("0055_VacationHomeWork", Describe);

}  // namespace
}  // namespace kestrapine::content
