// Opening time at a bakery that stands on a tart. The first loaf is out, and the birthday cake is ready.

#include "content/kit/Exhibit.h"
#include "content/props/Animals.h"
#include "content/props/Bakes.h"
#include "content/props/Buildings.h"
#include "content/props/Furnishings.h"
#include "content/props/Household.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Street.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds a bakery with two walls on a round tart, open towards +x and +z. Describe sets the light,
// lays the tart and then calls AddShop for the building and its fittings and AddCustomers for the
// people, the café tables and the display case. The wall constants tie the parts together: the
// floor uses them to tell shop from pavement, the walls take their size from them, and the
// placements measure from them. The unnamed namespace lets this file have its own Plaster,
// Describe and exhibit beside those of other dioramas.
constexpr Paint Plaster = 0xFFE9C4;
constexpr Paint Brick = 0xCB5F41;
constexpr Paint Mint = 0x4DB8A4;
constexpr Paint Rose = 0xF58CA0;
constexpr Paint Wicker = 0xB9793F;
constexpr float FloorRadius = 5;
/// The inner faces of both walls lie at this x and z.
constexpr float Inside = -2.7;
constexpr float WallLength = 6.4;
constexpr float WallHeight = 3.75;
constexpr float WallThickness = 0.3;
// Comes to -2.7 + 3.2 = 0.5, so the walls reach from -2.7 to 3.7 along their length.
constexpr float WallMiddle = Inside + WallLength / 2;
constexpr float Outside = Inside - WallThickness;
constexpr float FigureScale = 1.35;
// Shared by the workbench, the coffee counter and the café tables, so that food placed at this
// height rests on them.
constexpr float TableTop = 0.9;

/// Chequered in the shop and paved outside, and trimmed to the crust.
Shape Flooring() {
  // Four tiles make 2.7, so a tile edge falls exactly on Inside and no tile lies half in the shop.
  // Changing the size alone would lose that.
  constexpr float Size = 0.675;
  // Pulls a point beyond the floor's radius straight back to it: at 6 from the centre the factor
  // is 5 / 6. Nearer points keep a factor of 1, and so does the exact centre, where the division
  // gives infinity and min picks 1.
  const auto trim = [](Vec3 point) { return point * std::min(1.0f, FloorRadius / glm::length(point)); };
  Shape flooring;
  for (int column = -7; column <= 7; ++column) {
    for (int row = -7; row <= 7; ++row) {
      const Vec3 place = Vec3(column + 0.5, 0, row + 0.5) * Size;
      // Tiles centred just past the edge are kept, since part of them still covers the floor.
      // Those farther out would only be squashed on to the rim by trim.
      if (glm::length(place) > FloorRadius + 0.2) continue;
      const bool isIndoors = place.x > Inside && place.z > Inside;
      // An odd negative sum leaves -1, not 1, so the test has to compare with 0 for the chequer to
      // carry on across the centre.
      const Paint tile = (column + row) % 2 == 0 ? 0xC99468 : 0xA9704E;
      const Paint paint = (isIndoors ? tile : Paint(0xB9B2C4)).Shaded(1 + 0.04 * Noise(place));
      // An Oblong starts at its lower edge, so the spot moves back by 0.3225, half of the tile's
      // 0.645. Warped comes last because trim measures from the centre of the floor, not of the
      // tile.
      flooring += Patch(Oblong(Size - 0.03, Size - 0.03), paint)
                      .At(place - Vec3(0, 0, Size / 2 - 0.015))
                      .Warped(trim);
    }
  }
  return flooring;
}

Shape Tart() {
  const Shape rug = Patch(Scalloped(1.05, 0.12, 12), Cream) + Patch(Oval(1.6, 1.6), Mint).Up(0.01);
  const Outline fluted = Scalloped(5.45, 0.2, 30);
  // The rings run up the outside, over the rim and down the inside, and their order makes the
  // crust's thickness. The last one, at 0.9 of the outline, ends under the edge of the floor.
  const Shape pastry = Loft({Level(fluted, -1, 0.92), Level(fluted, -0.12), Level(fluted, 0.08, 0.985),
                             Level(fluted, 0.12, 0.95), Level(fluted, -0.05, 0.9)},
                            0xF0B765);
  // The disc's top lies at -0.015, below the tiles, and shows as the joints between them. The rug
  // is lifted by 0.012 so that it does not share a plane with the tiles.
  return pastry.FadedDown(Crust) + Cylinder(FloorRadius + 0.1, 0.03, 0xD9B99A, 30).Up(-0.045) + Flooring() +
         rug.At(3, 0.012, 2.2) + Slab(Scalloped(5.7, 0.22, 24), 0.1, White).Up(-1.1);
}

/// A strip of roof tiles to top a wall that runs along x.
Shape Coping(float length) {
  // Rounds down and then stretches the pitch to fit: a length of 6.7 gives 16 tiles at about 0.419
  // instead of 16.75 at 0.4. The length must be at least 0.4, or the count is 0 and the pitch has
  // no value.
  const int count = static_cast<int>(length / 0.4);
  const Shape tile = Beam({0, 0.42, 0.05}, {0, 0.1, -0.55}, length / count - 0.03, 0.1, Mint.Shaded(0.8));
  return Box({length, 0.34, 0.4}, DarkWood) + tile.Row(count, {length / count, 0, 0}).Mottled(0.03);
}

/// Runs along x, with the room on its +z side.
Shape ShopFront() {
  // The opening left for the window. AddShop sets ShopWindow at the same 1.1, and its frame is 2
  // high, which is Lintel - Sill.
  constexpr float Sill = 1.1, Lintel = 3.1;
  const auto stretch = [](float from, float to, float bottom, float top) {
    return Box({to - from, top - bottom, WallThickness}, Plaster, 0).At((from + to) / 2, bottom, 0);
  };
  const float end = WallLength / 2;
  // Four boxes leave a hole from x -0.7 to 1.5. Its middle, 0.4, becomes 0.9 in the scene once
  // WallMiddle is added, and that is the x of the ShopWindow piece.
  const Shape wall = stretch(-end, -0.7, 0, WallHeight) + stretch(1.5, end, 0, WallHeight) +
                     stretch(-0.7, 1.5, 0, Sill) + stretch(-0.7, 1.5, Lintel, WallHeight);
  const Shape panelling = Box({0.34, 0.9, WallThickness + 0.06}, Mint, 0).Row(13, {0.37, 0, 0}) +
                          Box({4.8, 0.09, WallThickness + 0.14}, White).Up(0.9);
  const Shape door = Door(0.95, 2.2, Rose) + Porthole(0.25, White, 0xCDEFFA).At(0, 1.6, 0.12);
  const Shape stripes =
      Decal(Oblong(0.16, WallHeight - 1), 0xFBCFAE).Row(6, {0.38, 0, 0}).At(-1.95, 1, WallThickness / 2);
  // The copies are set 2.6 apart, exactly the span of one string, so the two join end to end.
  const Shape bunting = Bunting({-2.3, 3.7, 0.22}, {0.3, 3.7, 0.22}, 6, {Strawberry, Gold, Blue})
                            .Row(2, {2.6, 0, 0})
                            .At(1.4, 0, 0);
  // Ring(2) adds a second door turned half round, so one shows on both faces. It must come before
  // the move to 2.35, or the copy would land at the other end of the wall.
  return wall + stripes + stripes.Scaled(1, 1, -1) + bunting + panelling.At(-0.75, 0, 0) +
         door.At(0, 0, WallThickness / 2).Ring(2).At(2.35, 0, 0) +
         Box({0.2, WallHeight, 0.42}, DarkWood).At(end, 0, 0) +
         Coping(WallLength + 0.3).At(0.05, WallHeight, 0);
}

// Longer than the shop front by one wall thickness, because this wall also fills the corner. Its
// placement shifts back by half of that, so it runs from Outside to the same end at 3.7.
Shape BrickWall() {
  const float length = WallLength + WallThickness;
  const Shape bricks = Brickwork(length, 15, Brick).At(0, 0, WallThickness / 2);
  const Shape window = Casement(0.9, 1.1, White, LampLight) + Shutters(0.9, 1.1, Mint) +
                       WindowBox(1.1, Wood, Rose).At(0, -0.07, 0.08);
  const Path vine = Curve({{-2.5, 0, 0}, {-2.7, 1.4, 0}, {-2.2, 2.6, 0}, {-0.9, 3.2, 0}}, 3);
  Shape ivy = Tube(vine, 0.05, DarkWood, 4);
  for (Vec3 point : vine) {
    const Shape spray =
        Blob(0.27, DarkLeaf, 0, 0.2, 0).FadedUp(Leaf) + Blob(0.1, Pink, 0, 0, 0).At(0.05, 0.05, 0.28);
    // The roll is about z, so the pink flower in front of the leaves keeps facing outwards. Noise
    // at the vine point scatters the sprays, and the added 1 lifts them above the stem on average.
    ivy += spray.Rolled(180 * Noise(point)).At(point + Vec3(Noise(point, 1), 1 + Noise(point, 2), 0) * 0.28f);
  }
  const Shape outside = window.At(0.9, 1.9, 0) + ivy.Scaled(1, 1, 0.45);
  // The window and ivy are modelled facing +z, then moved to the surface and turned round to the
  // street side. The posts and coping are 0.02 higher than on the shop front, so that their tops
  // do not share a plane where the walls meet.
  return Box({length, WallHeight, WallThickness}, 0xEBC7A2, 0) + bricks.Ring(2) +
         outside.At(0, 0, WallThickness / 2).Turned(180) +
         Box({0.2, WallHeight + 0.02, 0.42}, DarkWood).At(length / 2 - 0.06, 0, 0).MirroredX() +
         Coping(length + 0.2).Up(WallHeight + 0.02);
}

Shape ShopWindow() {
  const Shape frame = Box({0.12, 2, 0.4}, White).At(1.06, 0, 0).MirroredX() +
                      Box({2.4, 0.1, 0.56}, White).Row(2, {0, 2, 0}).Up(0.95) +
                      Box({0.06, 2, 0.1}, White).Row(2, {0.7, 0, 0}) + Box({2.1, 0.06, 0.08}, White).Up(1.3);
  // The room is on +z, so the awning here hangs indoors. The half turn applies to the flower box
  // alone and carries it to the street side.
  return frame + Box({2.1, 2, 0.03}, Glass(0xD8F3FF)) + Awning(2.4, 0.12, Rose, White, 9).At(0, 2, 0.3) +
         WindowBox(2.2, Wood, Gold).At(0, -0.02, 0.28).Turned(180);
}

Shape Oven() {
  // The drum and its slab add up to 0.85 + 0.14 = 0.99, the height at which the dome is set. In
  // the log pile the rows are centred, so the upper two lie over the gaps between the lower three.
  const Shape hearth =
      Cylinder(1.05, 0.85, Stone.Shaded(0.85), 10).Mottled() + Cylinder(1.15, 0.14, Cream, 10).Up(0.85) +
      Box({1.3, 0.13, 0.7}, Cream).At(0, 0.87, 1) + Panel(Archway(0.9, 0.7), 0.3, Ink).At(0, 0, 0.92) +
      (Log(0.11, 0.5).Turned(90).Row(3, {0.24, 0, 0}) +
       Log(0.11, 0.5).Turned(90).Row(2, {0.24, 0, 0}).Up(0.2))
          .At(0, 0, 1);
  const Shape dome = Lathe({{1.03, 0}, {1.03, 0.5}, {0.88, 1}, {0.6, 1.4}, {0.42, 1.6}}, White, 14)
                         .FadedDown(Plaster)
                         .Smooth();
  Shape arch;
  // Seven stones from -90 to 90 degrees make a half circle. Lifting a stone by 0.44 before rolling
  // it is what swings it round the arch; the other way round, the stones would all roll at the
  // centre.
  for (int stone = 0; stone < 7; ++stone) {
    arch += Box({0.25, 0.24, 0.6}, Brick.Shaded(stone % 2 == 0 ? 1 : 0.85), 0.03)
                .Up(0.44)
                .Rolled(stone * 30 - 90);
  }
  const Shape mouth = arch.Up(0.34) +
                      Box({0.24, 0.2, 0.6}, Brick.Shaded(0.85), 0.03).At(0.56, 0, 0).MirroredX() +
                      Panel(Archway(0.92, 0.8), 0.44, Glow(0xC2340F)).FadedDown(Glow(0xFFA23A)) +
                      Flame(0.5).Scaled(1, 1, 0.4).Row(2, {0.36, 0, 0}).At(0, 0, 0.26);
  const Shape flue = Cylinder(0.36, 3.4, 0xD9803F, 10, 0).FadedUp(0xF2A868) +
                     Cylinder(0.42, 0.1, DarkWood, 10).Row(3, {0, 1.5, 0}).Up(1.55) +
                     Cylinder(0.22, 0.25, Ink, 8).Up(3.4) + Cone(0.6, 0.4, Mint.Shaded(0.8)).Up(3.6);
  // The dome ends at 0.99 + 1.6 = 2.59, so starting the flue at 2.55 sinks it slightly and leaves
  // no gap.
  return hearth + (dome + mouth.At(0, 0.01, 0.85)).Up(0.99) + flue.Up(2.55);
}

Shape BreadRack() {
  const Shape shelf = Box({2, 0.08, 0.55}, Wood);
  const Shape crest = Panel({{-1.1, 0}, {1.1, 0}, {0.5, 0.22}, {0, 0.36}, {-0.5, 0.22}}, 0.1, Mint, 0.02);
  // Row centres its copies, so the shelves lie at 1.48, 2.1 and 2.72. The loaves are 0.08 higher
  // than the lower two, one shelf thickness, and the crest stands on the third at 2.8.
  return Cabinet({2.1, 0.9, 0.65}, 3, 1, Mint) + Box({2, 2, 0.06}, DarkWood).At(0, 0.9, -0.28) +
         Box({0.1, 2.02, 0.6}, Mint).At(1.01, 0.9, 0).MirroredX() + shelf.Row(3, {0, 0.62, 0}).Up(2.1) +
         crest.At(0, 2.8, 0.26) + Loaf(0x9A5630).Row(3, {0.63, 0, 0}).At(0, 2.18, 0.1) +
         Loaf().Row(3, {0.63, 0, 0}).At(0, 1.56, 0.1) +
         Baguette().Scaled(1.6).Rolled(90).Row(2, {0, 0, 0.27}).At(0.8, 1.01, 0.08);
}

std::vector<SubPiece> DisplayCase() {
  constexpr float Bed = 0.65;
  const Outline profile{{-0.45, 0}, {0.45, 0}, {0.45, 0.68}, {-0.1, 0.68}, {-0.36, 0.5}};
  // The panel is drawn in x and y and extruded along z. The quarter turn sends its x to -z, so the
  // sloping front at x -0.36 ends up at z 0.36, where the gold rib bends.
  const Shape glass = Panel(profile, 2.5, Glass(0xE4F8FF)).Turned(90);
  const Shape rib =
      Tube({{0, 0, 0.45}, {0, 0.5, 0.36}, {0, 0.68, 0.1}, {0, 0.68, -0.45}, {0, 0, -0.45}}, 0.035, Gold, 4);
  const Shape hood = glass + rib.At(1.25, 0, 0).MirroredX() +
                     Box({2.5, 0.04, 0.04}, Gold).Row(2, {0, 0, 0.55}).At(0, 0.67, -0.175);
  // The cabinet is Bed high, and the hood and cakes stand on it. Their spots are relative to the
  // whole case, so they follow when AddCustomers moves or turns it.
  return {{"Counter", Cabinet({2.6, Bed, 0.95}, 4, 1, Rose, White)},
          // Until it is placed, the hood is grey and hides the cakes.
          {"Hood", hood, {{0, Bed + 0.01, 0}}},
          {"Gateau", Cake(0.33, Chocolate, Chocolate.Shaded(1.3)), {{-0.82, Bed, 0}}},
          {"Shortcake", Cake(0.33, Sponge, Rose), {{0.82, Bed, 0}}},
          {"Cupcakes",
           (Cupcake(Mint).At(0, 0, 0.17) + Cupcake(Gold).At(0, 0, -0.17)).Row(2, {0.33, 0, 0}).Scaled(1.15),
           {{0, Bed, 0}}}};
}

Shape Workbench() {
  // The rod sticks out 0.12 at both ends of the roller: 0.12 + 0.45 + 0.12 = 0.69.
  const Shape rollingPin =
      (Cylinder(0.06, 0.45, Wood, 6).Up(0.12) + Cylinder(0.025, 0.69, DarkWood, 4)).Rolled(90);
  return Table({1.9, TableTop, 0.85}, PaleWood, White) +
         (Patch(Scalloped(0.36, 0.06, 5), White).Up(0.01) + Dome(0.2, Cream, 8).Smooth().At(0, 0, -0.1) +
          rollingPin.At(0.35, 0.07, 0.24))
             .At(-0.45, TableTop, 0);
}

// Fitted to an unscaled, standing figure. Add it before the figure is lifted or scaled, as Baker
// and the assistant do, or it will not line up with the body.
Shape Apron(Paint paint) {
  return Panel({{-0.19, 0.27}, {0.19, 0.27}, {0.16, 0.56}, {0.1, 0.76}, {-0.1, 0.76}, {-0.16, 0.56}}, 0.06,
               paint)
      .Pitched(-4)
      .At(0, 0, 0.22);
}

/// Holds the peel out to his left.
Shape Baker() {
  // Modelled towards +x and then mirrored by the negative scale, which touches the peel and its
  // loaf but not the apron or the person.
  const Shape peel =
      Rod({-0.5, 0.64, 0.34}, {0.6, 0.64, 0.34}, 0.025, Wood) +
      (Slab(Oval(0.66, 0.46, 10), 0.03, PaleWood) + Loaf().Scaled(0.9).Up(0.03)).At(0.8, 0.63, 0.34);
  return peel.Scaled(-1, 1, 1) + Apron(Mint) +
         Person({.top = White,
                 .hair = 0x8A4B2A,
                 .hat = Hat::Chef,
                 .hatPaint = White,
                 .hasBeard = true,
                 .rightHand = HandForward,
                 .leftHand = HandForward});
}

Shape BirthdayCake() {
  const Shape candle = Cylinder(0.025, 0.2, Blue, 5) + Egg({0.035, 0.06, 0.035}, Glow(0xFFC83D), 4).Up(0.26);
  return Cake(0.56, Rose, White) + Cake(0.39, Sponge, White).Scaled(1, 1.3, 1).Up(0.39) +
         Cake(0.25, Rose, White).Scaled(1, 1.6, 1).Up(0.74) + candle.At(0, 1.02, 0.08).Ring(3);
}

Shape BaguetteBasket() {
  // The profile turns back down inside the rim to 0.4, which gives the basket a visible inner
  // wall.
  return Lathe({{0.26, 0}, {0.36, 0.6}, {0.3, 0.6}, {0.28, 0.4}}, Wicker).Gored(Wicker.Shaded(0.85), 12) +
         Torus(0.34, 0.05, PaleWood, 12, 4).Up(0.6) +
         Baguette().Scaled(1.15).Pitched(10).At(0, 0.2, 0.1).Ring(4);
}

Shape FlourSack() {
  return Lathe({{0.26, 0}, {0.36, 0.15}, {0.33, 0.55}, {0.1, 0.75}, {0.2, 0.9}}, 0xEBD9B4, 8).Smooth() +
         Torus(0.11, 0.035, Wicker, 8, 4).Up(0.75) + Taper(0.365, 0.352, 0.14, Blue, 8).Up(0.28);
}

Shape MenuBoard() {
  const Shape line =
      Decal(Oblong(0.42, 0.04), White).At(0.12, 0, 0) + Decal(Oval(0.11, 0.11, 6), Gold).At(-0.26, 0.02, 0);
  // The board's back lies at z 0, so it can hang straight on a wall. The writing is 0.01 in front
  // of the dark panel to keep the two from flickering.
  return Box({1.05, 1, 0.08}, PaleWood).At(0, 0, 0.04) +
         Decal(Oblong(0.89, 0.84), 0x2F4A4A).At(0, 0.08, 0.08) + line.Row(4, {0, 0.18, 0}).At(0, 0.48, 0.09);
}

Shape CoffeeCounter() {
  const Shape machine =
      Box({0.7, 0.55, 0.3}, Strawberry).At(0, 0, -0.12) + Box({0.74, 0.18, 0.52}, Steel).Up(0.4) +
      (Mug(0.17, White) + Cylinder(0.05, 0.12, Ink, 6).Up(0.28)).Row(2, {0.3, 0, 0}).At(0, 0, 0.15);
  return Cabinet({1.15, TableTop, 0.65}, 2, 2, Mint) + machine.Up(TableTop);
}

Shape PretzelSign() {
  return Cylinder(0.04, 0.5, Iron, 5).At(0.35, 0, 0).MirroredX() +
         (Panel(Scalloped(0.8, 0.08, 12), 0.1, Rose) + Panel(Oval(1.25, 1.25), 0.14, White) +
          Pretzel().At(0, 0, 0.09).Ring(2))
             .Up(0.95);
}

void AddShop(Diorama& diorama) {
  // The walls are modelled round the middle of their thickness, so they are placed by that line,
  // at -2.85, and not by their inner face.
  constexpr float WallLine = Inside - WallThickness / 2;
  const Shape jams = WallShelf(1.2) + (Jar(0.34, Strawberry).At(-0.36, 0, 0) + Jar(0.34, Gold) +
                                       Jar(0.34, 0x7B4FA8).At(0.36, 0, 0))
                                          .At(0, 0, 0.18);
  const Shape tray =
      Box({0.85, 0.04, 0.7}, Iron) + Croissant().Row(2, {0.4, 0, 0}).Row(2, {0, 0, 0.3}).Up(0.04);
  diorama.Piece("ShopFront", Wall, ShopFront(), {{WallMiddle, 0, WallLine}});
  diorama.Piece("BrickWall", Wall, BrickWall(), {{WallLine, 0, WallMiddle - WallThickness / 2, 90}});
  diorama.Piece("Oven", Structure, Oven(), {{-1.6, 0, -1.6, 45}});
  diorama.Piece("ShopWindow", Window, ShopWindow(), {{0.9, 1.1, WallLine}});
  // With a depth of 0.65, half of it is 0.325, so an offset of 0.36 leaves the rack's back 0.035
  // clear of the wall. The coffee counter has the same depth and offset.
  diorama.Piece("BreadRack", Furniture, BreadRack(), {{Inside + 0.36, 0, 0.95, 90}});
  diorama.Piece("CoffeeCounter", Furniture, CoffeeCounter(), {{Inside + 0.36, 0, 2.85, 90}});
  diorama.Piece("Workbench", Furniture, Workbench(), {{1.05, 0, -2.05}});
  diorama.Piece("Croissants", Food, tray, {{1.5, TableTop, -2.05}});
  diorama.Piece("PretzelSign", ExteriorDeco, PretzelSign(), {{1.9, WallHeight + 0.3, WallLine}});
  diorama.Piece("Awning", ExteriorDeco, Awning(3.8, 0.8, Rose, White, 11), {{1.3, 3.55, Outside, 180}});
  diorama.Piece("MenuBoard", InteriorDeco, MenuBoard(), {{Inside + 0.01, 1.75, 2.85, 90}});
  diorama.Piece("Jams", Food, jams, {{Inside + 0.01, 3.1, 2.85, 90}});
  diorama.Piece("Clock", InteriorDeco, WallClock(0.34, Mint), {{2.85, 2.8, Inside}});
  diorama.Piece("Cat", Animal, SleepingCat(0x70758C).Scaled(1.3),
                {{WallLine + 0.02, WallHeight + 0.42, 1.6, 80}});
  diorama.Piece("Bench", Furniture, Bench(1.4, Mint).Scaled(1.2), {{0.7, 0, -4, 180}});
  diorama.Piece("BayTree", Tree,
                FlowerPot(0.55) + Cylinder(0.05, 1.3, DarkWood, 5) + Foliage(0.52, Leaf).Up(1.55),
                {{-1.5, 0, -3.8}, {-3.8, 0, 2.2}});
  diorama.Reuse("0057_HarbourLight", "Barrel", {{-3.5, 0, -1.4}, {-4.05, 0, -1.1}});
  // Depends on the noodle diorama keeping both its exhibit name and this piece's name.
  diorama.Reuse("0058_NightNoodles", "Bicycle", {{-3.7, 0, 0.5, 90}});
}

void AddCustomers(Diorama& diorama) {
  const Shape assistant = Person({.top = Gold,
                                  .bottom = Chocolate,
                                  .skin = 0xC98B5E,
                                  .hair = Ink,
                                  .hairStyle = Hair::Bun,
                                  .rightHand = HandWaving}) +
                          Apron(White);
  const Shape girl = Person({.top = Blue,
                             .bottom = Blue,
                             .hair = 0xE08A3C,
                             .hairStyle = Hair::Pigtails,
                             .wearsSkirt = true,
                             .rightHand = HandWaving,
                             .leftHand = HandWaving}) +
                     Cone(0.15, 0.4, Gold, 8).Gored(Strawberry, 8).Up(1.36);
  const Shape regular = Person({.top = 0x8E6CC4,
                                .bottom = Navy,
                                .hair = White,
                                .hairStyle = Hair::Bun,
                                .wearsSkirt = true,
                                .sits = true,
                                .rightHand = HandForward});
  const Shape breakfast = Teapot(Mint).Scaled(1.3).At(-0.15, 0, -0.18) + Mug(0.18, Rose).At(0.3, 0, -0.1) +
                          (Dish(0.24, Sponge) + Doughnut(Rose).Up(0.03)).At(0, 0, 0.25);
  diorama.Set("DisplayCase", Furniture, DisplayCase(), {{-0.4, 0, 2.85, 80}});
  diorama.Piece("Baker", Man, Baker().Scaled(FigureScale), {{1.15, 0, -0.65, 35}});
  // The figure is raised by the height of the step and the two are scaled together, so her feet
  // stay on it at any FigureScale.
  diorama.Piece("Assistant", Woman, (Cylinder(0.3, 0.25, Wood, 8) + assistant.Up(0.25)).Scaled(FigureScale),
                {{-1.5, 0, 2.3, 65}});
  // The breakfast and the birthday cake repeat these two spots at TableTop, so move them with
  // their tables.
  diorama.Piece("CafeTable", Furniture, RoundTable(0.66, TableTop, Mint), {{3.9, 0, 0.1}, {2.3, 0, 3.5}});
  // Chair and figure share one scale, which keeps her on the seat. The empty chair uses 1.25 as
  // well, to match.
  diorama.Piece("Regular", Woman, (DiningChair(White, Rose) + regular).Scaled(1.25), {{3.65, 0, -1, 20}});
  diorama.Piece("Chair", Furniture, DiningChair(White, Rose).Scaled(1.25), {{4.25, 0, 1.15, -160}});
  diorama.Piece("Breakfast", Food, breakfast, {{3.9, TableTop, 0.1}});
  diorama.Piece("BirthdayCake", Food, BirthdayCake().Scaled(0.92), {{2.3, TableTop, 3.5}});
  // She stands at the middle of the rug, and the 0.02 brings her feet up to its surface.
  diorama.Piece("BirthdayGirl", Woman, girl.Scaled(1.05), {{3, 0.02, 2.2, 25}});
  diorama.Piece("Dog", Animal, Dog(0xE8B06A, Chocolate).Scaled(1.3), {{1.05, 0, 4.4, 80}});
  diorama.Piece("Baguettes", Food, BaguetteBasket(), {{-0.5, 0, 0.85}});
  diorama.Piece("FlourSack", Food, FlourSack(), {{-2.1, 0, 3.95}, {-3.55, 0, -2.2}});
  diorama.Piece("Fern", Plant, HousePlant(1.4, Blue), {{4.15, 0, -2.1}});
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 2, .difficulty = 2};
  diorama.lighting = {.elevation = 42,
                      .heading = 208,
                      .sun = 0xFFE9C4,
                      .intensity = 0.74,
                      .sky = 0xBDB8C8,
                      .horizon = 0xBDACAC,
                      .ground = 0xB0907C};
  diorama.backdrop = {0x7FCFC4, 0xAEE2D0, 0xE6F0D2, 0xFFE9C0};
  diorama.postProcess = {.saturation = 1.05};

  diorama.Piece("Tart", Medium, Tart());
  AddShop(diorama);
  // Falls between the two groups, so moving a piece from one function to the other also moves it
  // across the break.
  diorama.TabBreak();
  AddCustomers(diorama);
}

const Exhibit exhibit("0060_MorningBakery", Describe);

}  // namespace
}  // namespace kestrapine::content
