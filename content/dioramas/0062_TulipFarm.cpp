// The last load of tulips leaves the field at golden hour, while the sails go round above the canal.

#include "content/kit/Exhibit.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Farm.h"
#include "content/props/Furnishings.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Street.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds one farm scene out of primitive shapes: small functions each return a Shape, or a list of
// SubPieces with offsets, and the Add functions give them names, categories and spots in the
// diorama. Describe ties it together by setting listing, light and backdrop, then adding the
// ground, the farmyard, a tab break and the field. The ground and the props share one coordinate
// frame with grass at height 0, so the canal and mound constants are read by both sides and must
// agree with the outlines in Polder. The object at the end hands Describe over under the exhibit's
// name.
constexpr Paint Grass = 0x92C84E;
constexpr Paint Soil = 0x7D5038;
constexpr Paint Track = 0xE6C388;
constexpr Paint Red = 0xE23A3A;
constexpr Paint Violet = 0x9B5FD6;
constexpr Paint Magenta = 0xFF7DB4;
constexpr Paint Yellow = 0xFFD530;
constexpr Paint Shutter = 0x24796B;
// Centre line of the canal in z. The outlines in Polder are written as plain numbers around it
// (banks at 0.15 and 1.35), so changing this alone moves the pilings, bridge and boat but not the
// water.
constexpr float CanalMiddle = 0.75;
// Height of the water surface, below the grass at 0. The boat and ducks are placed from it as
// well.
constexpr float CanalLevel = -0.2;
// Height of the mound's flat top, which is also the height the windmill is placed at.
constexpr float Mound = 0.6;

Shape Polder() {
  // The rim and the two land outlines describe the same hexagon of radius 7: corners such as
  // (6.76, -1.81) and (4.95, 4.95) all lie 7 from the centre. The yard and the field are that
  // hexagon with a strip 1.2 wide cut out for the canal.
  const Outline rim = Oval(14, 14, 6);
  const Outline yard{{6.22, 0.15}, {6.76, -1.81}, {1.81, -6.76}, {-4.95, -4.95}, {-6.33, 0.15}};
  const Outline field{{5.93, 1.35}, {4.95, 4.95}, {-1.81, 6.76}, {-6.76, 1.81}, {-6.62, 1.35}};
  // Reaches 0.1 past each bank, from z 0.05 to 1.45, so the water's edges are buried in the land
  // and no gap shows.
  const Outline canal{{6.13, 0.05}, {5.78, 1.45}, {-6.53, 1.45}, {-6.16, 0.05}};
  // The lane meets the canal between x 0.6 and 2, and the headland starts on the far bank over the
  // same range. Both are centred on x 1.3, where the drawbridge stands, so the three have to move
  // together.
  const Outline lane = Rounded({{0.6, 0.1},
                                {0.5, -1.2},
                                {-1.4, -1},
                                {-1.2, -2.2},
                                {0.4, -3.4},
                                {3.2, -3.4},
                                {2.9, -2.3},
                                {1.9, -1.7},
                                {2, 0.1}});
  const Outline headland = Rounded({{0.6, 1.4}, {2, 1.4}, {2.4, 2}, {5.6, 2.1}, {5.2, 3.6}, {0.6, 3.7}}, 1);
  // The layers add up to a depth of 0.64, which is where the top of the bedrock is set. A thicker
  // layer needs the bedrock lowered by the same amount.
  const std::vector<Stratum> bank{{0.24, Grass}, {0.4, Soil.Shaded(1.2)}};
  // The turn of -45 degrees brings the six-sided rim into line with the hexagon of the land above.
  const Shape bedrock =
      Loft({Level(rim, -1.3, 0.95), Level(rim, -0.64, 0.99)}, Soil).Turned(-45).FadedDown(Soil.Shaded(0.7));
  // Row spreads its copies evenly about the centre, so the second Row puts the two lines of piles
  // at z 0.19 and 1.31, half sunk into the bank faces at 0.15 and 1.35.
  const Shape pilings = Cylinder(0.08, 0.6, DarkWood, 5, 0)
                            .Row(14, {0.85, 0, 0})
                            .Row(2, {0, 0, 1.12})
                            .At(-0.2, -0.55, CanalMiddle);
  const Shape tufts = Strewn(Tuft(0.28), {{5.8, 0, -0.5},
                                          {3.6, 0, -2},
                                          {-1.5, 0, -0.3},
                                          {-4.2, 0, -0.2},
                                          {4.7, 0, 4.5},
                                          {-1.6, 0, 6.2},
                                          {0.4, 0, 5.8},
                                          {-0.4, 0, -5.7},
                                          {-3.7, 0, 4.4},
                                          {5.3, 0, 1.7}});
  // The water slab is 0.63 - 0.2 = 0.43 thick and starts at -0.63, so its top lands on CanalLevel.
  // The tracks are lifted by 0.012 because they would otherwise share a plane with the grass. The
  // stairs are moved out, turned by 22 and only then moved to the mound, so that they swing round
  // its centre to the mill's heading; three steps of 0.205 climb 0.615, just over the mound's 0.6.
  return Plinth(yard, bank) + Plinth(field, bank) + bedrock + pilings + tufts +
         Slab(canal, 0.63 + CanalLevel, Water(0x2478B8)).FadedUp(0x52C2E0).Up(-0.63) +
         (Patch(lane, Track) + Patch(headland, Track)).Up(0.012) +
         Lathe({{2.35, 0}, {2.15, 0.35}, {1.85, Mound}}, Grass.Shaded(0.95), 14)
             .Mottled(0.03)
             .At(-2.7, 0, -2.7) +
         Stairs(3, {0.9, 0.205, 0.25}, Cream).At(0, 0, 2.6).Turned(22).At(-2.7, 0, -2.7);
}

/// Two sails on one stock, upright and centred on the origin.
Shape Sails() {
  // Seven bars 0.37 apart around 1.85 run from 0.74 to 2.96, and the upright spans 0.74 to 3.01,
  // so it closes their outer ends flush with the top bar.
  const Shape lattice = Box({0.78, 0.05, 0.05}, White).Row(7, {0, 0.37, 0}).At(0.39, 1.85, 0) +
                        Box({0.05, 2.27, 0.06}, White).At(0.78, 0.74, 0);
  const Shape cloth = Box({0.62, 2.1, 0.02}, Cream).FadedUp(0xFFD9A0).At(0.38, 0.83, 0);
  // The sail's foot is at the origin, so rolling a copy by 180 degrees turns it about the hub. A
  // mirrored copy would put both lattices on the same side and the sails would no longer match as
  // they go round.
  const Shape sail = Box({0.13, 3.1, 0.12}, Red.Shaded(0.85)) + lattice + cloth;
  return sail + sail.Rolled(180);
}

// Parts are stacked by hand-kept offsets: the foot is 1.5 high, the stage adds 0.12 to give 1.62,
// six smock courses of 0.5 lead to 4.62, and the shaft sits 0.45 up in the cap, which puts the
// sails at 5.07. A change in one height has to be carried through the offsets that follow.
std::vector<SubPiece> Windmill() {
  // The shapes are turned but the offsets are not. That works because the offsets all lie on the
  // vertical axis, where a turn changes nothing. The stairs in Polder repeat this angle.
  constexpr float Heading = 22;
  const auto facing = [](const Shape& shape) { return shape.Turned(Heading); };
  // Half of the 45 degrees that one of eight sides covers, so a flat side rather than a corner
  // points towards +z. The door relies on it: the flat of a radius of 1.45 is 1.45 * cos(22.5) =
  // 1.34 from the centre, which is the door's z.
  const auto eightSided = [](const Shape& shape) { return shape.Turned(22.5); };
  const Shape window = Casement(0.32, 0.42, White, LampLight);
  // The windows are turned by 45 before being ringed, so they fall at 45, 135, 225 and 315 degrees
  // and leave 0 free for the door.
  const Shape foot =
      eightSided(Taper(1.45, 1.35, 1.5, 0xC8603F, 8).Mottled(0.04) + Cylinder(1.52, 0.22, Cream, 8)) +
      Door(0.6, 1.05, Shutter).At(0, 0.02, 1.34) + window.At(0, 0.65, 1.28).Turned(45).Ring(4);
  Path posts;
  // Nine points for eight sides: the last, at 360 degrees, falls on the first and closes the
  // railing. The lift of 0.12 is the thickness of the deck they stand on.
  for (int post = 0; post <= 8; ++post) posts.push_back(Around(1.8, post * 45) + AxisUp * 0.12f);
  const Shape stage = Cylinder(1.9, 0.12, Wood, 8) + Railing(posts, 0.45, White) +
                      Rod({0, -0.6, 1.35}, {0, 0, 1.78}, 0.045, White, 4).Ring(8);
  // Built from the bottom up. The foot of each course is a little wider than the top of the one
  // below, so it overhangs like boarding: course 1 starts at 1.21 over a top of 1.16. The overhang
  // shrinks by 0.01 per course and is down to 0.01 at the last joint; a seventh course would have
  // none.
  Shape smock;
  for (int course = 0; course < 6; ++course) {
    smock += Taper(1.3 - 0.09 * course, 1.16 - 0.08 * course, 0.5, 0x4FA596, 8)
                 .FadedDown(0x357C72)
                 .Up(0.5 * course);
  }
  smock = eightSided(smock) +
          (window.At(0, 0.55, 1.08) + Porthole(0.15, White, LampLight).At(0, 1.8, 0.89)).Ring(4);
  // The shaft runs out to z 1.7, beyond both pairs of sails, and the gold ball closes its end.
  const Shape cap = Cylinder(0.95, 0.16, White, 12) +
                    Lathe({{0.9, 0.16}, {0.86, 0.6}, {0.5, 1.05}, {0, 1.3}}, Red.Shaded(0.9)).Gored(Red, 12) +
                    Rod({0, 0.45, 0}, {0, 0.45, 1.7}, 0.13, DarkWood) + Ball(0.22, Gold, 8).At(0, 0.45, 1.7) +
                    Cylinder(0.025, 0.7, White, 4).Up(1.25) +
                    Panel({{0, 1.62}, {0.55, 1.78}, {0, 1.94}}, 0.03, Gold);
  // The two pairs are rolled 35 and 125 degrees, a right angle apart, to form a cross. Their z
  // values differ by 0.14 while a stock is 0.12 thick, so they pass without cutting into each
  // other. They are moved forward before being turned, which keeps them in front of the cap.
  return {{"Foot", facing(foot)},
          {"Stage", eightSided(stage), {{0, 1.5, 0}}},
          {"Smock", facing(smock), {{0, 1.62, 0}}},
          {"Cap", facing(cap), {{0, 4.62, 0}}},
          {"InnerSails", facing(Sails().Rolled(35).At(0, 0, 1.38)), {{0, 5.07, 0}}},
          {"OuterSails", facing(Sails().Rolled(125).At(0, 0, 1.52)), {{0, 5.07, 0}}}};
}

Shape Barn() {
  // The beam runs from corner to corner, and its mirrored copy completes the cross brace.
  const Shape leaf = Box({0.56, 1.15, 0.06}, Red.Shaded(0.7)) +
                     Beam({-0.24, 0.06, 0.03}, {0.24, 1.1, 0.03}, 0.06, 0.07, White).MirroredX() +
                     Box({0.07, 1.15, 0.13}, White).At(0.28, 0, 0).MirroredX() +
                     Box({0.66, 0.08, 0.15}, White).Up(1.15);
  const Shape gable = leaf.Row(2, {0.62, 0, 0}).At(0, 0.05, 0.05) + Porthole(0.24, White, LampLight).Up(1.95);
  const Shape side = (Casement(0.42, 0.48, White, LampLight) + Shutters(0.42, 0.48, Shutter))
                         .Row(2, {1.15, 0, 0})
                         .At(0, 0.65, 1.15);
  const Shape cupola = Box({0.42, 0.5, 0.42}, White) + Cone(0.45, 0.35, Red, 4).Turned(45).Up(0.5);
  // The body is modelled with its side walls towards z and then turned by 90, so the 2.4 length
  // comes to lie along z. The door ends are added after the turn, at half that length, 1.2. The
  // cupola starts at 2.7, the 1.55 wall plus the 1.15 rise of the roof.
  return (GabledWalls({2.4, 1.55, 2.3}, 1.15, Red.Shaded(0.92)) +
          GabledRoof(2.4, 2.3, 1.15, 0x6480B4, 3).Up(1.55) + side.Ring(2) +
          Box({0.12, 1.5, 0.12}, White).At(1.17, 0, 1.12).MirroredX().MirroredZ() + cupola.Up(2.7))
             .Turned(90) +
         gable.At(0, 0, 1.2).Ring(2);
}

/// Drives towards +x.
std::vector<SubPiece> Tractor() {
  constexpr Paint Enamel = 0x2F7FD6;
  // The mudguard is an arc round the rear hub, 0.6 in radius against the tyre's 0.52. It is
  // stretched in z before being moved, because scaling afterwards would also multiply its distance
  // from the middle.
  const Shape wing = Tube(Arc(0.6, 20, 170, 6), 0.06, Enamel, 4).Scaled(1, 1, 3.2).At(-0.5, 0.52, 0.5);
  const Shape chassis = Box({1.7, 0.25, 0.5}, Iron).Up(0.3) + Box({0.7, 0.3, 0.7}, Enamel).At(-0.5, 0.5, 0) +
                        wing.MirroredZ() + Box({0.1, 0.4, 0.46}, Red).At(-0.78, 0.8, 0) +
                        Rod({0.62, 0.3, -0.4}, {0.62, 0.3, 0.4}, 0.05, Iron);
  const Shape bonnet = Box({1, 0.5, 0.56}, Enamel, 0.1) + Box({0.06, 0.32, 0.34}, Steel).At(0.5, 0.08, 0) +
                       Ball(0.085, LampLight, 6).At(0.45, 0.38, 0.3).MirroredZ() +
                       Cylinder(0.05, 0.6, Ink, 6).At(0.2, 0.45, -0.14) +
                       Torus(0.15, 0.03, Ink, 8, 4).Rolled(50).At(-0.55, 0.56, 0);
  const Shape farmer = Person({.top = Red,
                               .bottom = Navy,
                               .hair = 0xC9692F,
                               .hat = Hat::Straw,
                               .hasBeard = true,
                               .sits = true,
                               .rightHand = HandForward,
                               .leftHand = HandWaving});
  // Each wheel's hub height equals its radius, so the tyres just touch the ground; resize one and
  // its offsets must follow. Two offsets make two copies of a part. People are modelled facing +z,
  // hence the farmer's quarter turn.
  return {{"Chassis", chassis},
          {"Bonnet", bonnet, {{0.42, 0.55, 0}}},
          {"RearWheel", Tyre(0.52, Yellow), {{-0.5, 0.52, 0.52}, {-0.5, 0.52, -0.52}}},
          {"FrontWheel", Tyre(0.3, Yellow), {{0.62, 0.3, 0.44}, {0.62, 0.3, -0.44}}},
          {"Farmer", farmer.Scaled(0.9).Turned(90), {{-0.52, 0.5, 0}}}};
}

Shape FlowerWagon() {
  const auto bunch = [](Paint paint) { return Tulip(0.5, paint).Row(3, {0, 0, 0.24}); };
  // The bunches start at 0.52, inside the solid body whose top is at 0.68, so the lower stems are
  // hidden and the flowers seem to stand in a load.
  return Box({1.2, 0.32, 0.9}, Wood).Up(0.36) + Box({1.26, 0.07, 0.96}, PaleWood).Up(0.62) +
         SpokedWheel(0.34, Red, Cream).At(0, 0.34, 0.52).MirroredZ() +
         Rod({0.55, 0.42, 0}, {1.05, 0.42, 0}, 0.04, Iron) +
         (bunch(Red).At(-0.42, 0, 0) + bunch(Yellow).At(-0.14, 0, 0) + bunch(Magenta).At(0.14, 0, 0) +
          bunch(Violet).At(0.42, 0, 0))
             .Up(0.52);
}

/// Each colour is a flower of its own, so that the beds can be told apart while they are grey.
Shape FlowerBed(const Shape& flower) {
  // Ten plants run from x -0.7 to 0.695, stepping from side to side of the middle, which fills the
  // bed with few flowers. They start at 0.08, just under the soil's top at 0.1, so no stem floats.
  Path plants;
  for (int plant = 0; plant < 10; ++plant)
    plants.emplace_back(plant * 0.155 - 0.7, 0, plant % 2 == 0 ? 0.13 : -0.13);
  const Outline ridge = RoundedRectangle(1.64, 0.68, 0.1, 1);
  return Loft({Level(ridge, 0), Level(Inset(ridge, 0.06), 0.1)}, Soil) + Strewn(flower, plants).Up(0.08);
}

std::vector<SubPiece> Beehive() {
  const Shape hive = Box({0.5, 0.24, 0.5}, Yellow, 0.03) + Box({0.5, 0.24, 0.5}, White, 0.03).Up(0.24) +
                     Decal(Archway(0.16, 0.12), Ink).At(0, 0.04, 0.25).Ring(4);
  // The stand's top is at 0.2 + 0.06 = 0.26, and two boxes of 0.24 bring the hive to 0.74, where
  // the lid rests. The lid is a lathe with four sides, turned by 45 to line its edges up with the
  // boxes.
  return {{"Stand", Box({0.62, 0.06, 0.62}, Wood).Up(0.2) +
                        Box({0.08, 0.2, 0.08}, DarkWood).At(0.22, 0, 0.22).Ring(4)},
          {"Hive", hive, {{0, 0.26, 0}}},
          {"Lid", Lathe({{0.48, 0}, {0.48, 0.05}, {0, 0.3}}, Shutter, 4).Turned(45), {{0, 0.74, 0}}}};
}

/// Crosses along z.
Shape Drawbridge() {
  // The post stands on the yard side of the centre and the beam tips over it: the low end carries
  // the weight at z -1.22, and a thin rod drops from the high end to the deck.
  const Shape side = Box({0.11, 1.75, 0.11}, White).At(0, 0, -0.7) +
                     Beam({0, 1.6, -1.25}, {0, 2.1, 0.55}, 0.09, 0.1, White) +
                     Rod({0, 2.08, 0.5}, {0, 0.1, 0.65}, 0.015, Ink, 3) +
                     Railing({{0, 0.1, -0.45}, {0, 0.1, 0.15}, {0, 0.1, 0.75}}, 0.42, White);
  // A deck 1.7 long about the canal's middle spans z -0.1 to 1.6 and so rests on both banks, which
  // are 1.2 apart.
  return Planks(1.2, 1.7, 6, Wood, 0.1).Up(0.02) + side.At(0.55, 0, 0).MirroredX() +
         Box({1.3, 0.12, 0.13}, White).At(0, 1.6, -0.7) + Box({1.24, 0.22, 0.22}, Shutter).At(0, 1.5, -1.22);
}

Shape CheeseBoat() {
  const Outline plan =
      Rounded({{-0.95, 0}, {-0.6, -0.4}, {0.6, -0.4}, {1.05, 0}, {0.6, 0.4}, {-0.6, 0.4}}, 1);
  const Shape cheese = Cylinder(0.2, 0.15, Gold, 8, 0.04);
  // The profile rises to the rim at 0.26, steps inwards at the same height and goes down again to
  // 0.14, which makes a hull with a thick edge and a sunken floor. The cheeses stand on that
  // floor, and each layer is one cheese, 0.15, higher.
  return Loft({Level(plan, -0.1, 0.75), Level(plan, 0.26), Level(plan, 0.26, 0.86), Level(plan, 0.14, 0.8)},
              Shutter)
             .Capped(PaleWood, 0.9) +
         cheese.Row(3, {0.42, 0, 0}).Up(0.14) + cheese.Row(2, {0.42, 0, 0}).Up(0.29) + cheese.Up(0.44);
}

Shape RailFence() {
  // The rails are 1.4 long, the same as the distance between the two fence spots in AddFarmyard,
  // so neighbouring sections meet end to end.
  return Box({0.1, 0.6, 0.1}, White).Row(3, {0.62, 0, 0}) +
         Box({1.4, 0.08, 0.05}, Cream).Row(2, {0, 0.22, 0}).Up(0.32);
}

void AddFarmyard(Diorama& diorama) {
  // The x and z must match the centre of the mound in Polder. The fourth number in a spot, where
  // there is one, is the turn in degrees.
  diorama.Set("Windmill", Structure, Windmill(), {{-2.7, Mound, -2.7}});
  diorama.Piece("Barn", House, Barn(), {{1.75, 0, -4.25}});
  diorama.Piece("Poplar", Tree, Poplar(3.8, 0x7FAE3C), {{-0.7, 0, -5.4}, {-5.55, 0, -1.1}});
  diorama.Piece("YoungPoplar", Tree, Poplar(2.7, 0xB4BE3E),
                {{-1.9, 0, -5.3}, {-5.8, 0, -0.25}, {-5.5, 0, -2.3}});
  diorama.Piece("Drawbridge", Structure, Drawbridge(), {{1.3, 0, CanalMiddle}});
  diorama.Piece("Fence", Wall, RailFence(), {{2.9, 0, -0.1}, {4.3, 0, -0.1}});
  diorama.Piece("Cow", Animal, Cow(White, Ink), {{5.45, 0, -1.2, 15}});
  diorama.Piece("Calf", Animal, Cow(0xD98E4F, White).Scaled(0.7), {{3.9, 0, -0.8, 80}});
  diorama.Piece("Sheep", Animal, Sheep(), {{-4.3, 0, -0.4, 70}, {-3, 0, -0.15, 70}, {-0.3, 0, -2.7, 70}});
  diorama.Piece("Pig", Animal, Pig(), {{3.5, 0, -2.1, 30}});
  diorama.Piece("Hen", Animal, Hen(0xC9622F).Scaled(1.2),
                {{0.9, 0, -2.6, 70}, {1.7, 0, -2.3, 70}, {2.6, 0, -2.6, 70}});
  diorama.Piece("HayBale", ExteriorDeco, HayBale(0.36), {{-0.05, 0, -4.5}, {3.5, 0, -3.4}});
  diorama.Piece("MilkChurn", Etc, MilkChurn(), {{4.6, 0, -3.3}, {5.05, 0, -3.05}});
  diorama.Set("Beehive", ExteriorDeco, Beehive(), {{-5.1, 0, -3.6}, {-4.5, 0, -4.55}, {-3.5, 0, -4.85}});
}

void AddField(Diorama& diorama) {
  const Shape picker = Person({.top = White,
                               .bottom = Blue,
                               .hair = 0xF0C05A,
                               .hairStyle = Hair::Pigtails,
                               .wearsSkirt = true,
                               .rightHand = HandForward,
                               .leftHand = HandWaving}) +
                       Tulip(0.5, Red).Pitched(16).Ring(3).At(0.19, 0.5, 0.38);
  // The wagon's drawbar ends at 2.25 + 1.05 = 3.3, exactly where the rear of the chassis is, 4.15
  // - 0.85. Move the two together or the hitch comes apart.
  diorama.Set("Tractor", Vehicle, Tractor(), {{4.15, 0, 2.75}});
  diorama.Piece("FlowerWagon", Vehicle, FlowerWagon(), {{2.25, 0, 2.75}});
  // Beds are 1.64 long and set 1.65 apart, so those in a row almost touch without overlapping.
  diorama.Piece("RedTulips", Flower, FlowerBed(Tulip(0.68, Red)),
                {{-0.3, 0, 1.95}, {-1.95, 0, 1.95}, {-3.6, 0, 1.95}, {-5.25, 0, 1.95}});
  diorama.Piece("Daffodils", Flower, FlowerBed(Daffodil(0.62, Yellow)),
                {{-0.3, 0, 2.8}, {-1.95, 0, 2.8}, {-3.6, 0, 2.8}});
  diorama.Piece("Hyacinths", Flower, FlowerBed(Hyacinth(0.6, Violet)),
                {{-0.3, 0, 3.65}, {-1.95, 0, 3.65}, {-3.6, 0, 3.65}});
  // The wider step between x 1.95 and -0.3 leaves a gap from 0.52 to 1.13, and the picker stands
  // in it at 0.85.
  diorama.Piece("PinkTulips", Flower, FlowerBed(Tulip(0.5, Magenta).Scaled(1.2, 1, 1.2)),
                {{3.6, 0, 4.5}, {1.95, 0, 4.5}, {-0.3, 0, 4.5}, {-1.95, 0, 4.5}});
  diorama.Piece("Alliums", Flower, FlowerBed(Allium(0.5, White)), {{-0.3, 0, 5.35}, {-1.95, 0, 5.35}});
  diorama.Piece("Scarecrow", ExteriorDeco, Scarecrow(), {{-4.95, 0, 2.8, 45}});
  diorama.Piece("Picker", Woman, picker.Scaled(0.9), {{0.85, 0, 4.6, 45}});
  diorama.Piece("Dog", Animal, Dog(White, DarkWood).Scaled(0.9), {{2, 0, 5.3, 60}});
  diorama.Piece("CheeseBoat", Vehicle, CheeseBoat(), {{4.6, CanalLevel, CanalMiddle}});
  // Set 0.15 below the surface so that the birds sit in the water rather than on top of it.
  diorama.Piece("Duck", Animal, Bird(White, Cream),
                {{2.7, CanalLevel - 0.15, 0.6, 90},
                 {-1.2, CanalLevel - 0.15, 0.5, 90},
                 {-2.1, CanalLevel - 0.15, 0.55, 90}});
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 3, .difficulty = 3};
  diorama.lighting = {.elevation = 30,
                      .heading = 188,
                      .sun = 0xFFD79A,
                      .intensity = 1.05,
                      .sky = 0xB9B2CE,
                      .horizon = 0xB2A0B4,
                      .ground = 0xA88870};
  diorama.backdrop = {0x8E96DC, 0xFAB994, 0xFFCB6B, 0xFFDF9E};
  diorama.postProcess = {.saturation = 1.06};

  diorama.Piece("Polder", Medium, Polder());
  AddFarmyard(diorama);
  diorama.TabBreak();
  AddField(diorama);
  diorama.Effect("Butterflies",
                 {{.shape = ParticleShape::Confetti,
                   .colors = {White.color, Yellow.color, Magenta.color},
                   .rate = 4,
                   .lifetime = 4,
                   .area = {6, 0.4, 3},
                   .velocity = {0.1, 0.3, 0},
                   .sway = 0.5,
                   .size = 0.16,
                   .spin = 200}},
                 {-1.5, 1, 3.6});
}

// Nothing calls this object by name; its constructor does the work during static initialisation.
const Exhibit exhibit("0062_TulipFarm", Describe);

}  // namespace
}  // namespace kestrapine::content
