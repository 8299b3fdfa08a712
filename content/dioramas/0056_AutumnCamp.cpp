// A golden afternoon in the woods. The marshmallows are nearly done, and a fox has noticed.

#include "content/kit/Exhibit.h"
#include "content/props/Animals.h"
#include "content/props/Buildings.h"
#include "content/props/Household.h"
#include "content/props/Nature.h"
#include "content/props/People.h"
#include "content/props/Street.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Lays out a woodland camp on an irregular plinth, from ground and ledge up to tent, camper, fire
// and figures. The functions model their shapes around a local origin, and Describe places them,
// sets the light and adds falling leaves. Camper differs by returning a list of parts with their
// own offsets, which Describe passes to Set instead of Piece. Ground heights link the functions:
// LedgeTop for the crag, and 0.015 for the track around the fire.
constexpr Paint Grass = 0xB4BD55;
constexpr Paint Earth = 0xE0B87A;
constexpr Paint Maple = 0xEB5F34;
constexpr Paint Amber = 0xF9B233;
constexpr Paint VanPaint = 0x45BDB5;
constexpr Paint Pane = 0x3F6482;
// Used both as the crag's height in Clearing and as the y of what stands on it, so the two move
// together.
constexpr float LedgeTop = 0.9f;

Shape Clearing() {
  // The points of these outlines are x and z on the ground, seen from above.
  const Outline rim = Rounded(
      {{5.3, 2}, {2.3, 5.3}, {-2, 5.1}, {-5.3, 2.3}, {-5.1, -2.2}, {-2.3, -5.3}, {2.2, -5.1}, {5.2, -2.3}});
  const Outline ledge = Rounded(
      {{-4.6, 0.3}, {-2.6, -0.2}, {-1.6, -2.2}, {-0.3, -3}, {-0.3, -4.6}, {-2.3, -4.5}, {-4.4, -2.2}}, 1);
  const Outline track =
      Rounded({{-0.8, 0.6}, {0.4, -0.9}, {2.6, -0.6}, {3.7, 1.2}, {3.2, 3.2}, {1, 3.5}, {-0.5, 2.4}});
  Shape leaves;
  for (int leaf = 0; leaf < 70; ++leaf) {
    // Turning by 137.5 degrees per leaf keeps neighbours apart, and the square root spreads them
    // evenly instead of crowding the middle. Leaf 35 lands at radius 1.2 + 3.4 * 0.71, about 3.6.
    // Dividing by 70.0f matters: integer division would give 0 for all of them.
    const Vec3 place = Around(1.2f + 3.4f * glm::sqrt(leaf / 70.0f), leaf * 137.5f);
    // 0.025 clears the track's surface at 0.015, so leaves lying on the track are not hidden by
    // it.
    leaves += Patch(Star(0.13f, 0.07f), leaf % 3 == 0 ? Maple : Amber).Turned(leaf * 50).At(place).Up(0.025f);
  }
  Path buried;
  const Path edge = Level(Inset(rim, 0.13f), 0);
  for (std::size_t index = 0; index < edge.size(); index += 3)
    buried.push_back(edge[index] + AxisUp * 0.14f * Noise(edge[index]));
  const Shape boulders = Strewn(Blob(0.2f, 0xB8A596, 1, 0.15f, 0), buried);
  return Plinth(rim, {{0.28f, Grass}, {0.5f, 0xA56B43}, {0.35f, 0x7B4E36}}) + boulders.Up(-0.62f) +
         Crag(ledge, LedgeTop, 0xB0A094, Grass.Shaded(0.95f)) + Slab(track, 0.015f, Earth) + leaves +
         Strewn(Tuft(0.3f, 0x9BAA45), {{4.4, 0, -0.9},
                                       {4.6, 0, -0.4},
                                       {-1.4, 0, 4.3},
                                       {2.4, 0, 4},
                                       {-1.2, 0, 0.3},
                                       {-4.3, 0, 1.6},
                                       {0.6, 0, -4.4},
                                       {3.9, 0, -2.3}});
}

/// Its nose points along +x.
std::vector<SubPiece> Camper() {
  // Body, trim, cabin and roof derive from this one plan, so a change of length or width carries
  // through them. Lamps, bumpers, windows and wheels have fixed coordinates and must be moved by
  // hand.
  const Outline plan = RoundedRectangle(3.1f, 1.5f, 0.42f, 3);
  const Shape body =
      Slab(plan, 0.72f, VanPaint, 0.08f).Up(0.28f) + Slab(Inset(plan, -0.025f), 0.07f, White).Up(0.93f) +
      Box({0.16f, 0.15f, 1.3f}, Steel).At(1.58f, 0.26f, 0).MirroredX() +
      Panel({{-0.42f, 0.94f}, {0.42f, 0.94f}, {0, 0.48f}}, 0.08f, Cream).Turned(90).At(1.555f, 0, 0) +
      (Porthole(0.11f, Steel, LampLight).Turned(90).At(1.51f, 0.68f, 0.47f) +
       Box({0.1f, 0.18f, 0.12f}, Coral).At(-1.52f, 0.6f, 0.45f) +
       Box({0.2f, 0.04f, 0.05f}, Steel).At(0.1f, 0.78f, 0.76f))
          .MirroredZ();
  const Shape pane = Panel(RoundedRectangle(0.62f, 0.42f, 0.08f, 2), 0.04f, Pane).FadedUp(0x8FC3DC);
  // The end windows are doubled in thickness because the cabin ends at 1.51. Centred on 1.49, a
  // pane 0.08 thick reaches 1.53, while one of 0.04 would stop level with the wall.
  const Shape cabin = Slab(Inset(plan, 0.04f), 0.68f, Cream) +
                      Loft({Level(plan, 0.68f), Level(plan, 0.8f, 0.95f), Level(plan, 0.88f, 0.78f)}, White) +
                      pane.Row(3, {0.76f, 0, 0}).At(0, 0.35f, 0.715f).MirroredZ() +
                      pane.Scaled(1.3f, 1, 2).Turned(90).At(1.49f, 0.35f, 0).MirroredX();
  // The boards are 0.07 thick, so the load starts at that height. The straps are slightly taller
  // and deeper than the coral case, to wrap around it. The bedroll's centre is at 0.29, the boards
  // plus its radius of 0.22.
  const Shape luggage = Planks(1.9f, 1, 4, Wood, 0.07f) +
                        Railing({{0.9, 0, 0.47}, {-0.9, 0, 0.47}}, 0.28f, Steel).MirroredZ() +
                        Box({0.8f, 0.34f, 0.7f}, Coral).At(0.38f, 0.07f, 0) +
                        Box({0.55f, 0.22f, 0.5f}, Navy).Turned(15).At(0.38f, 0.41f, 0) +
                        Box({0.07f, 0.355f, 0.73f}, DarkWood).Row(2, {0.45f, 0, 0}).At(0.38f, 0.07f, 0) +
                        (Cylinder(0.22f, 0.76f, Gold, 10) +
                         Cylinder(0.235f, 0.06f, DarkWood, 10).Row(2, {0, 0.4f, 0}).Up(0.35f))
                            .Pitched(90)
                            .At(-0.48f, 0.29f, -0.38f);
  const Shape awning = Awning(2.1f, 0.85f, Coral, Cream, 7) + Rod({-1.1f, 0, 0}, {1.1f, 0, 0}, 0.07f, Steel);
  // Offsets stack up from the ground: a wheel of radius 0.33 is centred at 0.33, the body ends at
  // 0.28 + 0.72 = 1, and the roof ends 0.88 above that, where the luggage starts.
  return {{"Body", body},
          {"Wheel",
           Tyre(0.33f),
           {{0.9, 0.33, 0.68}, {-0.9, 0.33, 0.68}, {0.9, 0.33, -0.68}, {-0.9, 0.33, -0.68}}},
          {"Cabin", cabin, {{0, 1, 0}}},
          {"Luggage", luggage, {{0, 1.88, 0}}},
          {"Awning", awning, {{-0.1, 1.74, 0.76}}}};
}

Shape Tent() {
  const Outline end{{-1, 0}, {1, 0}, {0, 1.5f}};
  const Shape canvas = Beam({1.08f, 0.04f, 0}, {0, 1.6f, 0}, 2.1f, 0.06f, Amber) +
                       Beam({1.095f, 0.05f, 0}, {0.9f, 0.335f, 0}, 2.14f, 0.07f, Maple);
  const Shape flap = Panel({{0.02f, 1.25f}, {0.5f, 0.02f}, {0.74f, 0.3f}}, 0.04f, Cream).At(0, 0, 0.98f);
  const Shape guy = Rod({0, 1.62f, 1.1f}, {0.8f, 0.05f, 1.5f}, 0.012f, Cream, 4) +
                    Cylinder(0.035f, 0.16f, DarkWood, 5).At(0.8f, 0, 1.5f);
  // The tent's solid core ends at z 0.95, and the dark doorway stands 0.015 proud of it to be
  // seen. The porthole is placed at the front and then turned by 180, which swings it round to the
  // back wall.
  return Panel(end, 1.9f, Amber.Shaded(0.92f)) + (canvas + flap + guy).MirroredX() +
         Panel({{-0.5f, 0.01f}, {0.5f, 0.01f}, {0, 1.25f}}, 0.02f, 0x6B3D2E).At(0, 0, 0.955f) +
         Rod({0, 1.6f, -1.15f}, {0, 1.6f, 1.15f}, 0.055f, DarkWood) +
         Rod({0, 0, 1.08f}, {0, 2.15f, 1.08f}, 0.03f, DarkWood) +
         Panel({{0, 0}, {0.45f, 0.13f}, {0, 0.27f}}, 0.02f, Teal).At(0, 1.87f, 1.08f) +
         Porthole(0.2f, Cream, Pane).At(0, 0.65f, 0.95f).Turned(180);
}

Shape Campfire() {
  return Cylinder(0.5f, 0.04f, 0x5A4640) + Boulder(0.16f).At(0, 0, 0.56f).Ring(10) +
         Log(0.08f, 0.6f).Rolled(-22).At(0.14f, 0.12f, 0).Ring(5) + Flame(0.85f).Up(0.12f);
}

Shape Guitarist() {
  // The guitar is modelled flat along x, then rolled and moved to the lap. The hands are given
  // separately: undoing the roll puts rightHand about 0.54 along a neck that runs from 0.2 to
  // 0.68. Move the guitar and both hands have to follow.
  const Shape guitar = Panel(Oval(0.36f, 0.34f, 10), 0.1f, Clay) +
                       Panel(Oval(0.26f, 0.26f, 10), 0.09f, Clay).At(0.18f, 0, 0) +
                       Panel(Oval(0.11f, 0.11f, 8), 0.12f, Ink).At(0.1f, 0, 0) +
                       Beam({0.2f, 0, 0.03f}, {0.68f, 0, 0.03f}, 0.06f, 0.07f, DarkWood);
  return Log(0.17f, 1.3f) + guitar.Rolled(20).At(-0.14f, 0.64f, 0.25f) +
         Person({.top = 0xC9453B,
                 .hat = Hat::Beanie,
                 .hatPaint = Navy,
                 .hasBeard = true,
                 .sits = true,
                 .rightHand = {0.38f, 0.78f, 0.3f},
                 .leftHand = {0.17f, 0.66f, 0.34f}});
}

Shape MarshmallowGirl() {
  const Vec3 tip(0.05f, 0.95f, 1.1f);
  // Stick and arm share HandForward, so the grip holds. A Box rises from its base, hence the drop
  // of half its 0.14 size to centre the marshmallow on the tip.
  return Stump(0.24f, SeatHeight) + Rod(HandForward, tip, 0.016f, DarkWood, 4) +
         Box(Vec3(0.14f), White, 0.03f).At(tip - AxisUp * 0.07f) +
         Person({.top = Gold,
                 .bottom = Teal,
                 .hair = 0xA8502E,
                 .hairStyle = Hair::Pigtails,
                 .sits = true,
                 .rightHand = HandForward});
}

Shape PicnicBox() {
  // Grounded rests the squashed ball on 0 with its top at 0.32, and the stalk starts at 0.3 to
  // leave no gap.
  const Shape pumpkin = Ball(0.2f, 0xF58A2B, 10).Scaled(1, 0.8f, 1).Gored(0xE07420, 10).Grounded() +
                        Cylinder(0.03f, 0.1f, DarkLeaf, 5).Up(0.3f);
  return Crate(0.62f) + Lantern(Coral).At(-0.1f, 0.59f, -0.08f) + Mug(0.16f, White).At(0.14f, 0.59f, 0.17f) +
         pumpkin.At(0.55f, 0, 0.15f) + pumpkin.Scaled(0.7f).At(0.3f, 0, 0.5f);
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 1, .difficulty = 2};
  diorama.lighting = {.elevation = 38,
                      .heading = 175,
                      .sun = 0xFFE2B0,
                      .intensity = 0.86f,
                      .sky = 0xB4ADC4,
                      .horizon = 0xB5A3AE,
                      .ground = 0x9A8070};
  diorama.backdrop = {0xF7B58C, 0xFBD0A0, 0xFDE6BE, 0xF6D2B4};
  diorama.postProcess = {.saturation = 1.06f, .vignette = 0.12f};

  diorama.Piece("Clearing", Medium, Clearing());
  diorama.Piece("Tent", House, Tent(), {{-2.4, 0, 2.4, 70}});
  diorama.Set("Camper", Vehicle, Camper(), {{1.9, 0, -1.9}});
  diorama.Piece("Maple", Tree, LeafyTree(4.3f, Maple, 1), {{-2.6, LedgeTop, -2.6}});
  diorama.Piece("Birch", Tree, LeafyTree(3.2f, Amber, 4, Cream), {{0.8, 0, -4.1}, {-4.3, 0, 1.1}});
  diorama.Piece("Pine", Tree, Pine(2.8f, 0x3F8060),
                {{-3.7, LedgeTop, -0.9}, {-0.95, LedgeTop, -3.8}, {2.7, 0, -3.65}});
  // The fire and the two figures beside it stand on the track, whose surface is 0.015 above the
  // grass.
  diorama.Piece("Campfire", LightObject, Campfire(), {{1.6, 0.015, 1.7}});
  diorama.Piece("Guitarist", Man, Guitarist(), {{0.2, 0.015, 1.2, 70}});
  // With this position and turn, the marshmallow hangs about 0.4 from the fire's centre. Moving
  // the girl or the fire alone breaks that.
  diorama.Piece("Girl", Woman, MarshmallowGirl(), {{2.1, 0.015, 0.3, -15}});
  diorama.Piece("Fox", Animal, Fox().Scaled(1.25f), {{1.1, 0, 3.8, 100}});
  diorama.Piece("Picnic", Food, PicnicBox(), {{3.6, 0, 0.1}});
  diorama.Piece("Bush", Plant, BerryBush(0.5f, 0x8FA844, Maple), {{-0.3, 0, 4.3}, {4.2, 0, 1.6}});
  diorama.Piece("Toadstools", Plant, Mushroom(0.55f) + Mushroom(0.36f).At(0.3f, 0, 0.22f),
                {{3.1, 0, 3.2}, {-2.2, LedgeTop, -1.5}});
  // The upper two logs lie over the gaps between the lower three. Logs of radius 0.14 spaced 0.28
  // apart touch when the next layer is about 0.2425 higher, so 0.24 leaves no visible gap.
  diorama.Piece("Firewood", ExteriorDeco,
                Log(0.14f, 0.8f).Row(3, {0, 0, 0.28f}) + Log(0.14f, 0.75f).Row(2, {0, 0, 0.28f}).Up(0.24f),
                {{-0.7, 0, -0.8, 70}});

  // Falling at 0.8 for a lifetime of 5 covers 4 units, which takes a petal from around 4.2 to just
  // above the grass. A rate of 6 over that lifetime keeps about 30 in the air.
  diorama.Effect("FallingLeaves",
                 {{.shape = ParticleShape::Petal,
                   .colors = {Maple.color, Amber.color},
                   .rate = 6,
                   .lifetime = 5,
                   .area = {7, 1, 7},
                   .velocity = {0.15f, -0.8f, 0.1f},
                   .sway = 0.4f,
                   .size = 0.24f,
                   .spin = 120}},
                 {0, 4.2, 0});
}

// The unnamed namespace gives this object and Describe internal linkage, so the same names can be
// used for other exhibits without clashing.
const Exhibit exhibit("0056_AutumnCamp", Describe);

}  // namespace
}  // namespace kestrapine::content
