// A dolls' house on a toy chest, open at the front. Tea is ready downstairs, but nobody wants to stop
// playing. It is modelled facing +z like any prop; `Place` turns it towards the side view's camera.

#include "content/kit/Exhibit.h"
#include "content/props/Animals.h"
#include "content/props/Bakes.h"
#include "content/props/Buildings.h"
#include "content/props/Farm.h"
#include "content/props/Furnishings.h"
#include "content/props/Household.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Street.h"
#include "content/props/Terrain.h"
#include "content/props/Toys.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Assembles a furnished house from primitive shapes, with storey, depth and board sizes held in a
// few constants from which walls, floors and furniture heights are worked out. Carcass builds the
// shell and Wallpaper lines the rooms, both in the house's own coordinates, while loose pieces go
// through Place or, indoors, through Room::At, which adds the room's centre and floor height
// first. Describe sets up the view, adds the chest and shell as a single piece, and then the
// outside, the two lower storeys and the upper ones, with tab breaks between these groups.
constexpr Paint Siding = 0xF9A8B8;
constexpr Paint Slate = 0x4A9FB5;
constexpr Paint Berry = 0xD9446B;
constexpr Paint Plum = 0x8462C4;
constexpr Paint Lawn = 0x8FD07A;
constexpr float HalfWidth = 3.2;
constexpr float HalfDepth = 0.95;
// Thickness shared by outer walls, partitions and storey boards. The room widths below have it
// worked in as plain numbers, so they do not follow a change here.
constexpr float Board = 0.16;
// Floor to floor, board included; the clear height of a room is RoomHeight, 2.1 - 0.16 = 1.94.
constexpr float Storey = 2.1;
constexpr float RoomHeight = Storey - Board;
constexpr float Foundation = 0.85;
// Top of the three full storeys, 0.85 + 6.3 = 7.15. It is also the attic's floor and the level at
// which the roof and the spire are placed.
constexpr float Eaves = Foundation + 3 * Storey;
constexpr float Rise = 2.9;
/// The face of the rooms' back wall, and a place just before it for furniture.
constexpr float Back = -HalfDepth + Board + 0.03;
// Centre line for furniture about 0.7 deep or less, so that its rear stays in front of the wall.
constexpr float ByWall = Back + 0.35;

Spot Place(float x, float y, float z, float yaw = 0) {
  // A quarter turn of both the position and the heading: the house's +z becomes the diorama's +x,
  // and its +x becomes -z. Place(3.9, 0, -1.7) gives {-1.7, 0, -3.9, 90}. Turning only one of the
  // two would leave pieces in the right spot but facing the wrong way, or the reverse.
  return {z, y, -x, yaw + 90};
}

// A room is described by the x of its centre, its clear width between walls and its storey counted
// from 0. Positions passed to At are measured from the middle of its floor, so furniture follows
// when a room is moved.
struct Room {
  float middle;
  float width;
  int storey;
  Paint paper;

  // Gives 0.85, 2.95, 5.05 and 7.15 for storeys 0 to 3; the last is equal to Eaves.
  float Level() const { return Foundation + storey * Storey; }
  // Kitchen.At(0.98, 0, 0.1) becomes Place(2.54, 0.85, 0.1). The result has already been turned
  // for the diorama and must not go through Place again.
  Spot At(float x, float y, float z, float yaw = 0) const { return Place(middle + x, Level() + y, z, yaw); }
};

// The two rooms of a storey and the partition fill the space between the outer walls, x -3.04 to
// 3.04: here 2.96 + 0.16 + 2.96 = 6.08. The kitchen covers 0.08 to 3.04 and the parlour -3.04 to
// -0.08. Widen one room and its neighbour's width and both centres have to change.
constexpr Room Kitchen{1.56, 2.96, 0, 0xFFD966};
constexpr Room Parlour{-1.56, 2.96, 0, 0x62C2A5};
constexpr Room Bedroom{1.2, 3.68, 1, 0xC9A6EE};
constexpr Room Bathroom{-1.92, 2.24, 1, 0x7FD4EC};
constexpr Room MusicRoom{1.92, 2.24, 2, 0xFF9E80};
constexpr Room Nursery{-1.2, 3.68, 2, 0xB5E07E};
// Its back wall is the triangle of the gable, so Carcass uses the colour directly and leaves this
// room out of the wallpaper loop.
constexpr Room Attic{0, 6, 3, 0x4C5BA6};

Shape Wallpaper(const Room& room) {
  // The cast rounds down, so the stripes stay inside the wall: 2.96 / 0.36 = 8.2 gives 8 stripes,
  // which cover 2.65.
  const int stripes = static_cast<int>(room.width / 0.36);
  // Thin linings that stand 0.015 proud of the side walls, with the rest of their thickness sunk
  // in. They give each room its own colour on walls it shares with another.
  const Shape sides =
      Box({0.02, RoomHeight, 2 * HalfDepth - 0.2}, room.paper).At(room.width / 2 - 0.005, 0, 0).MirroredX();
  // Each layer sits 0.01 in front of the last, since decals in one plane would fight for the same
  // pixels.
  const Shape paper =
      Decal(Oblong(room.width, RoomHeight), room.paper) +
      Decal(Oblong(0.13, RoomHeight), room.paper.Shaded(1.12)).Row(stripes, {0.36, 0, 0}).At(0, 0, 0.01) +
      Box({room.width, 0.14, 0.08}, White);
  const Shape rug = Patch(Oval(room.width * 0.8, 1.2), Cream).At(0, 0.01, 0.3);
  // The mirroring above works about x 0, so the room is finished around the origin first and moved
  // into place last.
  return (sides + rug + paper.At(0, 0, Back - 0.03)).At(room.middle, room.Level(), 0);
}

Shape Carcass() {
  const float height = Eaves - Foundation;
  const Outline gable{{-HalfWidth, 0}, {HalfWidth, 0}, {0, Rise}};
  // The white board ends at -0.01 and a thin sheet of wood fills the rest, so the surface you
  // stand on is exactly at 0 and matches Room::Level.
  const Shape floor = Box({2 * HalfWidth + 0.2, Board, 2 * HalfDepth + 0.2}, White, 0.03).Up(-Board - 0.01) +
                      Box({2 * HalfWidth - 0.1, 0.01, 2 * HalfDepth - 0.05}, Wood.Shaded(1.12)).Up(-0.01);
  // Puts a wall just to the left of the given room, so it is called with the right-hand room of
  // each storey. For the kitchen that is 1.56 - (2.96 + 0.16) / 2 = 0. The shift of 0.05 brings
  // its front edge level with the shell and sinks its rear into the back wall.
  const auto partition = [](const Room& room) {
    return Box({Board, RoomHeight, 2 * HalfDepth - 0.1}, White, 0)
        .At(room.middle - (room.width + Board) / 2, room.Level(), 0.05);
  };
  // Thin shadow lines for the back and the two sides. A decal faces +z, so each is moved out to
  // the wall's distance and then turned to face outwards.
  const Shape clapboards =
      Decal(Oblong(2 * HalfWidth, 0.04), Siding.Shaded(0.88)).At(0, 0, HalfDepth).Turned(180) +
      Decal(Oblong(2 * HalfDepth, 0.04), Siding.Shaded(0.88)).At(0, 0, HalfWidth).Turned(90).MirroredX();
  const Shape stars = Decal(Star(0.13, 0.06), Gold).Row(5, {0.95, 0, 0}).Up(0.75) +
                      Decal(Star(0.1, 0.045), Cream).Row(2, {1.7, 0, 0}).Up(1.55);
  // There is deliberately no wall towards +z, only corner posts and the edges of the floors. The
  // four floors are spread about the middle at 0.85 + 3.15 = 4, which puts them at 0.85, 2.95,
  // 5.05 and 7.15, the same values Room::Level returns. The walls stop 0.02 short of the eaves so
  // that their tops are hidden inside the attic floor.
  Shape carcass =
      Box({2 * HalfWidth, Foundation - Board, 2 * HalfDepth}, Cream, 0) +
      Brickwork(2 * HalfDepth, 3, 0xE08A78).Scaled(1, 0.9, 1).At(0, 0, HalfWidth).Turned(90) +
      Brickwork(2 * HalfWidth, 3, 0xE08A78).Scaled(1, 0.9, 1).At(0, 0, HalfDepth).Ring(2) +
      floor.Row(4, {0, Storey, 0}).Up(Foundation + 1.5 * Storey) +
      (Box({Board, height - 0.02, 2 * HalfDepth}, Siding, 0).At(HalfWidth - Board / 2, 0, 0).MirroredX() +
       Box({2 * HalfWidth, height - 0.02, Board}, Siding, 0).At(0, 0, Board / 2 - HalfDepth) +
       Box({0.22, height - 0.03, 0.1}, White).At(HalfWidth - 0.07, 0, HalfDepth).MirroredX().MirroredZ() +
       clapboards.Row(20, {0, 0.3, 0}).Up(height / 2 - 0.1))
          .Up(Foundation) +
      Panel(gable, Board, Siding).At(0, Eaves, Board / 2 - HalfDepth) +
      (Decal(gable, Attic.paper) + stars.At(0, 0, 0.01)).At(0, Eaves, Back - 0.03) + partition(Kitchen) +
      partition(Bedroom) + partition(MusicRoom);
  // Attic is the one room missing here.
  for (const Room& room : {Kitchen, Parlour, Bedroom, Bathroom, MusicRoom, Nursery})
    carcass += Wallpaper(room);
  return carcass;
}

Shape ToyChest() {
  const Shape drawer = Box({2.9, 0.7, 0.1}, Cream) + Decal(Star(0.2, 0.09), Berry).At(0, 0.35, 0.05) +
                       Ball(0.11, Gold, 6).At(0.9, 0.35, 0.1).MirroredX();
  // The strata go down from 0, so the lawn on top is at the height where the house and the toys
  // stand. The drawer fronts, from -1.08 to -0.38, fall within the plum layer, which runs from
  // -0.22 to -1.22. Three sit on each long side and one on each end; Ring adds the opposite sides.
  return Plinth(RoundedRectangle(10.2, 4.8, 0.4, 2), {{0.22, Lawn}, {1, Plum}, {0.14, White}}) +
         (drawer.Row(3, {3.1, 0, 0}).At(0, 0, 2.33) + drawer.At(0, 0, 5.03).Turned(90)).Ring(2).Up(-1.08) +
         Egg({0.36, 0.26, 0.36}, Gold, 8).At(4.4, -1.5, 1.8).MirroredX().MirroredZ();
}

Shape Roof() {
  const Shape lace = Panel(Oval(0.36, 0.4, 8), 0.06, White).Row(12, {0.37, 0, 0}).Up(-0.1) +
                     Box({4.62, 0.2, 0.12}, Berry).Up(-0.08);
  // The strip is tilted to the slope of the roof, atan(2.9 / 3.2), about 42 degrees, and centred
  // near the middle of the slope. glm works in radians and Rolled in degrees, hence the
  // conversion; the minus sign makes it fall towards +x.
  const Shape bargeboard = lace.Rolled(-glm::degrees(glm::atan(Rise, HalfWidth)))
                               .At(HalfWidth / 2 + 0.1, Rise / 2, HalfDepth + 0.27);
  // The left half is a flipped copy, pushed 0.015 forward because the two overlap at the ridge and
  // would otherwise lie in one plane. The roof is given its width and depth swapped and then
  // turned by 90, so that its gables face front and back as the shell's do.
  return GabledRoof(2 * HalfDepth, 2 * HalfWidth, Rise, Slate, 7).Turned(90) +
         (bargeboard + bargeboard.Scaled(-1, 1, 1).At(0, 0, 0.015)).MirroredZ() +
         Panel(Star(0.42, 0.22), 0.2, Gold).At(0, Rise + 0.12, HalfDepth + 0.3).MirroredZ();
}

std::vector<SubPiece> Turret() {
  constexpr float Radius = 0.85;
  // The distance is that of a flat side, not a corner: cos(22.5) is about 0.92. The drum is turned
  // by 22.5 to bring flat sides to the windows.
  const Shape window = Casement(0.36, 0.8, White, LampLight).At(0, 0.7, Radius * 0.92);
  // A wall of Storey - Board and a band of Board make one full storey, so three copies stack
  // without a gap. Windows look to the front, the back and -x, away from the house.
  const Shape drum = (Cylinder(Radius, Storey - Board, Cream, 8, 0) +
                      Cylinder(Radius + 0.1, Board, Berry, 8).Up(Storey - Board))
                         .Turned(22.5) +
                     window.MirroredZ() + window.Turned(-90);
  Shape spire =
      Cylinder(0.025, 0.8, Gold, 4).Up(2.2) + Panel({{0, 2.6}, {-0.6, 2.8}, {0, 3}}, 0.04, Berry).Turned(-30);
  // Each course is wider at its foot than the top below it, 0.85 over 0.78 at the first joint,
  // which gives the stepped edge. The top radius of the last one is 0.78 - 0.26 * 3 = 0, a point.
  // A fifth course would get a negative radius, so the numbers must change with the count.
  for (int course = 0; course < 4; ++course) {
    spire += Taper(1.12 - 0.27 * course, 0.78 - 0.26 * course, 0.6, Slate.Shaded(1 + 0.06 * course), 12)
                 .Up(0.6 * course);
  }
  return {{"Footing", Cylinder(Radius + 0.08, Foundation, 0xE08A78, 8).Turned(22.5)},
          {"Drum", drum, {{0, Foundation, 0}, {0, Foundation + Storey, 0}, {0, Foundation + 2 * Storey, 0}}},
          {"Spire", spire, {{0, Eaves, 0}}}};
}

Shape Balcony() {
  // Drawn as a side view with the wall at x 0. After the quarter turn, negative x points outwards,
  // which is why the profile runs to -0.8. The awning's cheeks are drawn in the same way.
  const Shape bracket = Panel({{0, 0}, {0, -0.6}, {-0.8, 0}}, 0.1, White).Turned(90).At(0.6, -0.12, 0);
  const Shape cheek =
      Panel({{0, 0}, {0, -0.4}, {-0.8, -0.4}, {-0.8, -0.32}}, 0.04, Berry).Turned(90).At(0.76, 0, 0);
  // The floor's upper face is at 0 and the wall at z 0, so the whole piece can be hung at a room's
  // Level. The railing's path is left open on the wall side.
  return Box({1.8, 0.12, 1.1}, White).At(0, -0.12, 0.55) + bracket.MirroredX() +
         Door(0.7, 1.45, Slate).At(0, 0, 0.02) +
         Railing({{-0.82, 0, 0.1},
                  {-0.82, 0, 0.55},
                  {-0.82, 0, 1},
                  {0, 0, 1},
                  {0.82, 0, 1},
                  {0.82, 0, 0.55},
                  {0.82, 0, 0.1}},
                 0.55, White) +
         WindowBox(1.2, Berry, Gold).At(0, 0.5, 1.04) +
         (Awning(1.5, 0.8, Berry, White, 5) + cheek.MirroredX()).Up(1.85);
}

Shape Porch() {
  // Four steps of a quarter of Foundation each end exactly at the door's sill, whatever the
  // foundation's height.
  return Door(0.85, 1.45, Berry).Up(Foundation) + Awning(1.5, 0.6, Slate, White, 5).Up(Foundation + 1.85) +
         Stairs(4, {1.3, Foundation / 4, 0.28}, White).At(0, 0, 1.22);
}

Shape Stove() {
  // The stovepipe starts on the hob at 0.7 + 0.05 = 0.75 and is RoomHeight - 0.75 long, so it ends
  // at the ceiling.
  return Box({0.8, 0.7, 0.6}, Coral) + Decal(Oblong(0.52, 0.28), Glow(0xFFC65C)).At(0, 0.14, 0.3) +
         Ball(0.04, White, 4).Row(3, {0.18, 0, 0}).At(0, 0.55, 0.31) + Box({0.84, 0.05, 0.64}, Ink).Up(0.7) +
         Cylinder(0.09, RoomHeight - 0.75, Iron, 6).At(0.22, 0.75, -0.18) +
         Teapot(Blue).Scaled(1.2).At(-0.12, 0.75, 0.1);
}

Shape PlateRack() {
  const Shape plate = Porthole(0.14, Blue, White);
  return WallShelf(1.2) + plate.Row(3, {0.38, 0, 0}).At(0, 0.17, 0.06);
}

Shape Fireplace() {
  // The body is a solid box, so the opening is only a dark decal on its front at half the depth,
  // 0.175, and the flame has to stand in front of it to be seen.
  return Box({1, 0.85, 0.35}, White) + Box({1.2, 0.09, 0.45}, DarkWood).Up(0.85) +
         Decal(Archway(0.62, 0.66), Ink).At(0, 0, 0.175) + Flame(0.5).At(0, 0, 0.3);
}

Shape Armchair(Paint paint) {
  // Uses the shared SeatHeight so that a seated person can be added at the same origin without an
  // offset, as AddDownstairs does.
  return Box({0.62, SeatHeight, 0.5}, paint) +
         Panel(Archway(0.7, 1), 0.16, paint.Shaded(0.88)).At(0, 0, -0.3) +
         Box({0.15, 0.54, 0.55}, paint.Shaded(1.1)).At(0.37, 0, 0).MirroredX();
}

Shape StandardLamp() {
  return Lathe({{0.17, 0}, {0.025, 0.08}, {0.025, 1.1}}, Gold, 6) +
         Taper(0.27, 0.14, 0.34, LampLight, 8).Up(1.1);
}

std::vector<SubPiece> FourPoster() {
  const Shape post = Cylinder(0.05, 1.5, White, 6).At(0.85, 0, 0.45);
  const Shape valance = Awning(1.8, 0.06, Berry, Pink, 7).At(0, 0, 0.47).MirroredZ();
  // The bed lies along x with its head towards +x. The canopy rests on the posts at their full
  // height of 1.5, and the quilt starts at 0.28, a little below the bed's top at 0.32, so no gap
  // shows between them.
  return {
      {"Bedstead", post.MirroredX().MirroredZ() + Box({1.7, 0.16, 0.95}, White).Up(0.16) +
                       Panel(Archway(0.9, 0.85), 0.06, White).Turned(90).At(0.85, 0.16, 0)},
      {"Quilt",
       Box({1.15, 0.3, 1.02}, Berry) + Decal(Star(0.09, 0.04), Cream).Row(3, {0.32, 0, 0}).At(0, 0.15, 0.51),
       {{-0.22, 0.28, 0}}},
      {"Pillow", Egg({0.22, 0.15, 0.36}, Gold, 8).Up(0.14), {{0.58, 0.32, 0}}},
      {"Canopy", Box({1.8, 0.08, 1}, Berry) + valance, {{0, 1.5, 0}}}};
}

Shape Bathtub() {
  const Outline plan = RoundedRectangle(1.3, 0.7, 0.3, 2);
  // The balls are centred near the top of the white slab, 0.57, so they show as domes of foam
  // instead of loose spheres.
  const Shape foam = Strewn(Ball(0.13, 0xE4F7FF, 6).Smooth(70),
                            {{0.35, 0.6, 0}, {0.18, 0.58, 0.1}, {0.3, 0.76, 0}, {-0.42, 0.56, 0.05}});
  return Loft({Level(plan, 0.12, 0.75), Level(plan, 0.5, 0.95)}, Berry) + Slab(plan, 0.07, White).Up(0.5) +
         foam + Ball(0.08, Gold, 4).At(0.36, 0.08, 0.2).MirroredX().MirroredZ() +
         Tube({{0.6, 0.5, 0}, {0.6, 1.5, 0}, {0.45, 1.66, 0}, {0.25, 1.55, 0}}, 0.03, Gold, 4) +
         Cone(0.15, 0.13, Gold, 8).At(0.24, 1.44, 0);
}

Shape Washbasin() {
  // The profile goes up the outside to 0.72, then in and down to 0.62, which hollows out the bowl.
  // The mirror hangs at z -0.33; with the basin placed at ByWall that comes to -0.74, just in
  // front of the wall. Placed anywhere else, it would float.
  return Lathe({{0.16, 0}, {0.08, 0.1}, {0.08, 0.48}, {0.28, 0.6}, {0.3, 0.72}, {0.22, 0.72}, {0.1, 0.62}},
               White, 8) +
         Porthole(0.24, Gold, 0xDDF6FF).At(0, 1.2, -0.33);
}

Shape Piano() {
  const Shape keys =
      Box({1.1, 0.08, 0.25}, White) + Box({0.05, 0.04, 0.16}, Ink).Row(8, {0.125, 0, 0}).Up(0.07);
  // The top at 1.1 is used as a height in AddUpstairs, where the gramophone stands on it.
  return Box({1.25, 1.1, 0.4}, Navy) + Box({1.25, 0.1, 0.3}, Navy).At(0, 0.45, 0.3) +
         keys.Pitched(20).At(0, 0.56, 0.33) +
         Decal(Oblong(0.2, 0.26), Cream).Row(2, {0.22, 0, 0}).At(0, 0.76, 0.2) +
         Box({0.08, 0.45, 0.08}, Gold).At(0.55, 0, 0.38).MirroredX();
}

Shape Gramophone() {
  // The horn is tilted and turned about its own narrow end and only then moved to the tip of the
  // arm near 0.42. Moving it first would swing it away from the arm.
  return Box({0.4, 0.14, 0.34}, DarkWood) +
         Horn(Curve({{0.14, 0.1, 0}, {0.16, 0.3, 0}, {0, 0.42, 0.04}}, 2), 0.02, 0.06, Gold, 5) +
         Lathe({{0.05, 0}, {0.1, 0.15}, {0.24, 0.26}, {0.04, 0.12}}, Gold, 8)
             .Pitched(65)
             .Turned(-50)
             .At(0.02, 0.4, 0.03);
}

Shape Trunk() {
  return Panel(Archway(0.55, 0.6), 0.9, Coral).Turned(90) +
         Panel(Archway(0.6, 0.63), 0.09, Gold).Turned(90).Row(2, {0.56, 0, 0}) +
         Box({0.12, 0.14, 0.06}, Gold).At(0, 0.25, 0.28);
}

void AddOutside(Diorama& diorama) {
  // Just behind the back wall. Pieces placed here are given a yaw of 180 so that they face
  // outwards.
  constexpr float Rear = -HalfDepth - 0.02;
  const Shape window = Casement(0.75, 0.95, White, LampLight) +
                       Box({0.3, 0.95, 0.06}, Slate).At(0.58, 0, 0.03).MirroredX() +
                       Box({0.9, 0.16, 0.26}, Berry, 0).At(0, -0.23, 0.13);
  Spots windows;
  for (int storey = 0; storey < 3; ++storey) {
    for (int bay = -1; bay <= 1; ++bay) {
      // Leaves out the middle bay of the ground floor, where the porch has its door, so nine
      // positions yield eight windows. The bays are 2.05 apart and the heights are 1.4, 3.5 and
      // 5.6.
      if (storey > 0 || bay != 0)
        windows.push_back(Place(2.05 * bay, Foundation + 0.55 + storey * Storey, Rear, 180));
    }
  }
  diorama.Piece("Roof", Structure, Roof(), {Place(0, Eaves, 0)});
  // At x -4 with a radius of 0.85, the tower reaches slightly into the side wall at -3.2 and so
  // looks joined to the house.
  diorama.Set("Turret", Structure, Turret(), {Place(-HalfWidth - 0.8, 0, 0)});
  // At x 1.9 the slope of the roof is about 1.18 above the eaves. Starting at 1.05 sinks the
  // chimney's foot into it.
  diorama.Piece("Chimney", Structure, Chimney(1.3, Berry).Scaled(1.3), {Place(1.9, Eaves + 1.05, 0)});
  diorama.Piece("Porch", Structure, Porch(), {Place(0, 0, Rear, 180)});
  diorama.Piece("Window", Window, window, windows);
  diorama.Piece("RoundWindow", Window,
                Porthole(0.5, White, LampLight) + Box({1, 0.06, 0.14}, White).Up(-0.03) +
                    Box({0.06, 1, 0.16}, White).Up(-0.5),
                {Place(0, Eaves + 1.2, Rear, 180)});
  diorama.Piece("Balcony", Structure, Balcony(),
                {Place(HalfWidth, Bedroom.Level(), 0, 90), Place(HalfWidth, MusicRoom.Level(), 0, 90)});
  diorama.Piece("Topiary", Tree,
                Cylinder(0.25, 0.1, PaleWood, 8) + Cylinder(0.06, 0.8, Wood, 5) +
                    Foliage(0.55, DarkLeaf.Shaded(1.2)).Up(1.1),
                {Place(3.9, 0, -1.7), Place(-3.9, 0, -1.8)});
  diorama.Piece("BigTeddy", Toy, TeddyBear(0xD9964F, Berry).Scaled(2), {Place(4.2, 0, 1.2, -15)});
  diorama.Piece("GoldBlock", Block, ToyBlock(0.62, Gold), {Place(-4.5, 0, 1.7), Place(4.4, 0, -0.9)});
  diorama.Piece("BlueBlock", Block,
                Box({0.75, 0.62, 0.62}, Blue) + Decal(Oval(0.36, 0.36, 10), White).At(0, 0.31, 0.31).Ring(2),
                {Place(-3.75, 0, 1.8)});
  // Rests at 0.62 across the gold and blue blocks, which are both that high and stand side by
  // side.
  diorama.Piece("RedBlock", Block, Panel({{-0.55, 0}, {0.55, 0}, {0, 0.6}}, 0.55, Coral, 0.04),
                {Place(-4.15, 0.62, 1.75)});
  // Heads the train: engine, carriage, wagon and carriage are 1 apart at x 1.6, 0.6, -0.4 and
  // -1.4, spread over three pieces.
  diorama.Piece("Engine", Toy, ToyEngine(Teal, Coral), {Place(1.6, 0, 1.8)});
  diorama.Piece("Carriage", Toy, ToyCarriage(Blue) + Ball(0.16, Gold, 6).Row(2, {0.34, 0, 0}).Up(0.48),
                {Place(0.6, 0, 1.8), Place(-1.4, 0, 1.8)});
  diorama.Piece("Wagon", Toy, ToyCarriage(Gold) + ToyBlock(0.3, Plum).Row(2, {0.34, 0, 0}).Up(0.3),
                {Place(-0.4, 0, 1.8)});
  diorama.Piece("Tulips", Flower, Tulip(1, Gold) + Tulip(0.75, Plum).At(0.32, 0, 0.1).MirroredX(),
                {Place(1.4, 0, -1.7), Place(-1.4, 0, -1.7), Place(2.6, 0, -1.7), Place(-2.6, 0, -1.7)});
}

void AddDownstairs(Diorama& diorama) {
  const Shape mother = Person({.top = Teal,
                               .bottom = Teal,
                               .hair = 0x8A4B2A,
                               .hairStyle = Hair::Bun,
                               .wearsSkirt = true,
                               .leftHand = HandWaving});
  const Shape grandfather =
      Person({.top = Gold, .hair = White, .hasBeard = true, .sits = true, .rightHand = HandForward});
  diorama.Piece("Stove", Furniture, Stove(), {Kitchen.At(0.98, 0, 0.1)});
  diorama.Piece("TeaTable", Furniture, Table({1.1, 0.6, 0.7}, White, Wood), {Kitchen.At(-0.75, 0, 0.5)});
  // The height is the table's, 0.6; both are placed from the same x and z and need to move
  // together.
  diorama.Piece("Cake", Food, Cake(0.32, Chocolate, Pink), {Kitchen.At(-0.75, 0.6, 0.5)});
  diorama.Piece("PlateRack", InteriorDeco, PlateRack(), {Kitchen.At(-0.7, 1.3, Back)});
  diorama.Piece("Mother", Woman, mother.Scaled(0.95), {Kitchen.At(0.2, 0, 0.6)});
  diorama.Piece("Fireplace", Furniture, Fireplace(), {Parlour.At(0.05, 0, Back + 0.2)});
  diorama.Piece("Painting", InteriorDeco, Painting(0.8, 0.6, 0x9BD7EE, DarkLeaf),
                {Parlour.At(0.05, 1.1, Back), Bedroom.At(-0.4, 1, Back)});
  // Chair and sitter are joined before scaling, so he stays on the seat.
  diorama.Piece("Grandfather", Man, (Armchair(Berry) + grandfather).Scaled(0.9),
                {Parlour.At(0.95, 0, 0.5, -20)});
  diorama.Piece("StandardLamp", LightObject, StandardLamp(), {Parlour.At(-1.15, 0, -0.2)});
  diorama.Piece("Cat", Animal, SittingCat(0xF0A04B), {Parlour.At(-0.7, 0, 0.65, 15)});
  diorama.Set("FourPoster", Furniture, FourPoster(), {Bedroom.At(0.85, 0, 0.3)});
  diorama.Piece("Wardrobe", Furniture, Cabinet({0.85, 1.55, 0.55}, 2, 1, Teal, White),
                {Bedroom.At(-1.32, 0, ByWall)});
  diorama.Piece("Nightstand", Furniture,
                Cabinet({0.5, 0.5, 0.4}, 1, 2, Gold, White) + StandardLamp().Scaled(0.6, 0.3, 0.6).Up(0.5),
                {Bedroom.At(-0.45, 0, 0.2)});
  diorama.Piece("Bathtub", Furniture, Bathtub(), {Bathroom.At(0.35, 0, 0.5)});
  diorama.Piece("Duck", Toy, Bird(Gold, Gold, Coral).Scaled(0.85), {Bathroom.At(0.25, 0.47, 0.5, -60)});
  diorama.Piece("Towel", InteriorDeco,
                Box({0.6, 0.04, 0.1}, Gold).At(0, 0.42, 0.05) +
                    Box({0.42, 0.5, 0.16}, White, 0.06).FadedDown(Pink).At(0, 0, 0.11),
                {Bathroom.At(0.2, 0.95, Back)});
  // Modelled downwards from 0, so it is placed at the ceiling and not on the floor.
  diorama.Piece("Pendant", LightObject,
                Cylinder(0.015, 0.2, Ink, 4).Up(-0.2) + Taper(0.22, 0.05, 0.16, Coral, 8).Up(-0.34) +
                    Ball(0.09, LampLight, 6).Up(-0.36),
                {Kitchen.At(0.2, RoomHeight, 0.1), Parlour.At(0.95, RoomHeight, 0.3)});
  diorama.Piece("Washbasin", Furniture, Washbasin(), {Bathroom.At(-0.72, 0, ByWall)});
}

void AddUpstairs(Diorama& diorama) {
  // HandWaving is both the pose of the hand and the place where the balloon is tied, so the two
  // cannot drift apart.
  const Shape girl = Person({.top = Berry,
                             .bottom = Berry,
                             .hair = 0xF0C05A,
                             .hairStyle = Hair::Pigtails,
                             .wearsSkirt = true,
                             .rightHand = HandWaving}) +
                     Balloon({0.12, 0.75, 0}, 0.26, Blue).At(HandWaving);
  const Shape boy = Person({.top = Gold, .bottom = Coral, .hair = 0x8A4B2A, .leftHand = HandWaving});
  // The two hoops are spread about 0.165, which puts them at 0 and 0.33, round the foot and the
  // rim of a drum 0.36 high.
  const Shape drum = Cylinder(0.27, 0.36, Blue, 10, 0).Gored(White, 10) +
                     Cylinder(0.29, 0.06, Gold, 10).Row(2, {0, 0.33, 0}).Up(0.165);
  diorama.Piece("Piano", Furniture, Piano(), {MusicRoom.At(0.38, 0, 0)});
  diorama.Piece("Gramophone", InteriorDeco, Gramophone(), {MusicRoom.At(0.5, 1.1, 0)});
  diorama.Piece("Drum", Toy, drum, {MusicRoom.At(-0.68, 0, 0.55)});
  diorama.Piece("Clock", InteriorDeco, WallClock(0.27, Navy), {MusicRoom.At(-0.66, 1.25, Back)});
  diorama.Piece("RockingHorse", Toy, RockingHorse().Scaled(1.15), {Nursery.At(-1.05, 0, 0.6)});
  diorama.Piece("Girl", Woman, girl.Scaled(0.8), {Nursery.At(0.1, 0, 0.55)});
  diorama.Piece("ToyCupboard", Furniture, Cabinet({0.95, 0.65, 0.5}, 2, 2, Coral, White),
                {Nursery.At(1.22, 0, 0)});
  // Stands on the toy cupboard, whose height is 0.65.
  diorama.Piece("Robot", Toy, TinRobot(), {Nursery.At(1.22, 0.65, 0)});
  // Strung from its origin towards -x, so it is placed at the right end and runs back to the
  // middle of the nursery.
  diorama.Piece("Bunting", InteriorDeco, Bunting({-1.8, 0, 0}, {0, 0, 0}, 5, {Berry, Gold, Blue}),
                {Nursery.At(1.8, RoomHeight - 0.04, Back + 0.05)});
  diorama.Piece("AtticWindow", Window,
                Porthole(0.45, White, 0x27306B) + Decal(Oval(0.36, 0.36, 10), LampLight).At(0.1, 0.08, 0.04),
                {Attic.At(0, 1.7, Back)});
  diorama.Piece("Boy", Man, boy.Scaled(0.8), {Attic.At(0.55, 0, 0.7)});
  // Looked up by the exhibit's id and the piece's name, so a change to either string has to be
  // repeated here.
  diorama.Reuse("0057_HarbourLight", "Telescope", {Attic.At(-0.25, 0, 0.6, -70)});
  diorama.Piece("BeachBall", Toy, Ball(0.17, White, 8).Gored(Blue, 8).Up(0.17),
                {Nursery.At(0.58, 0, 0.75), Attic.At(2.4, 0, 0.7)});
  diorama.Piece("Portrait", InteriorDeco, Painting(0.6, 0.5, Pink, Plum), {Nursery.At(-1.25, 1.3, Back)});
  diorama.Piece("Trunk", Furniture, Trunk(), {Attic.At(1.65, 0, 0.5)});
  // Sits on the trunk, whose arch is 0.6 high.
  diorama.Piece("Teddy", Toy, TeddyBear(Cream.Shaded(0.9), Blue).Scaled(0.55), {Attic.At(1.55, 0.6, 0.5)});
  diorama.Piece("Rocket", Toy, ToyRocket(), {Attic.At(-1.2, 0, 0.7)});
  diorama.Piece("Books", InteriorDeco, BookRow(0.5, {Coral, Gold, Teal, Pink}), {Attic.At(-1.95, 0, 0.7)});
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 3, .difficulty = 4};
  // Goes with Place, which turns the open front towards +x.
  diorama.isSideView = true;
  // A low sun from the front reaches the back of the rooms.
  diorama.lighting = {.elevation = 16,
                      .heading = 258,
                      .sun = 0xFFF2DC,
                      .intensity = 0.5,
                      .sky = 0xE6E2EC,
                      .horizon = 0xCDC4D6,
                      .ground = 0xC4B0B4};
  diorama.backdrop = {0x8F9BEA, 0xBDB4F2, 0xEBCDF0, 0xFFE6E2};

  // Chest and shell are one shape, so the spot has no offset and adds only the quarter turn.
  // Everything else relies on that same turn to line up with the rooms.
  diorama.Piece("DollsHouse", Medium, ToyChest() + Carcass(), {Place(0, 0, 0)});
  AddOutside(diorama);
  diorama.TabBreak();
  AddDownstairs(diorama);
  diorama.TabBreak();
  AddUpstairs(diorama);
}

// The name Describe and this object are repeated in other exhibits; the unnamed namespace keeps
// them apart at link time.
const Exhibit exhibit("0063_DollsHouse", Describe);

}  // namespace
}  // namespace kestrapine::content
