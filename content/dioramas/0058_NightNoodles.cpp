// Long after the last train, one bowl is still steaming under the cherry tree.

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

// Builds a noodle stall beside a canal at night out of simple solids. The builder functions return
// shapes modelled round their own origins, and Describe sets the light and then places them,
// giving each spot as x, y, z and an optional turn in degrees. Builders and placements share the
// surface heights below, so changing one moves both a surface and what rests on it. The exhibit
// object at the end hands Describe to the kit under the diorama's name.
constexpr Paint Lacquer = 0xD8433B;
constexpr Paint Indigo = 0x3D4F9E;
constexpr Paint Cherry = 0xFFB3CE;
constexpr Paint Lamplit = Glow(0xE9A560);
constexpr float Paving = 0.04f;
constexpr float Bank = 0.4f;
// Measured from the stall's own origin. Parts inside Stall use it as it is, but a piece placed in
// the scene has to add Paving, so a bowl stands at 0.04 + 0.86 = 0.9.
constexpr float Counter = 0.86f;
// The water is 1.3 wide in z, so it runs from 1.8 to 3.1. The kerbs reach 1.83 and 3.06, which
// tucks both edges of the water under stone.
constexpr float CanalMiddle = 2.45f;
constexpr float CanalLevel = -0.25f;

Shape StreetCorner() {
  constexpr Paint Quay = 0x6B7099;
  constexpr Paint Warm = 0xFFD08A;
  const Outline bank = Rounded({{-3.2, -3.2}, {-0.6, -3.2}, {-1.2, -1.7}, {-2.2, -0.8}, {-3.2, -0.6}}, 1);
  Shape petals;
  for (int petal = 0; petal < 46; ++petal) {
    // A turn of 137.5 degrees per petal with a square-root radius spreads the petals evenly,
    // without visible arms. The radius grows from 0.62 to 2.49, so from a centre at z -0.9 the
    // petals stay behind the street's front edge at 1.6.
    const Vec3 place =
        Around(0.36f * glm::sqrt(petal + 3.0f), petal * 137.5f) + Vec3(-0.8f, Paving + 0.012f, -0.9f);
    // The turn comes before At so that a petal spins on the spot; afterwards it would swing round
    // the origin.
    petals += Patch(Oval(0.16f, 0.1f, 5), Cherry).Turned(petal * 70).At(place);
  }
  // Ten stones at a pitch of 0.7 fill the 7 of the street and leave joints of 0.02. Their tops
  // come to 0.66 - 0.56 = 0.1, a little above the paving.
  const Shape kerb = Box({0.68f, 0.66f, 0.3f}, Quay.Shaded(1.25f), 0.04f).Row(10, {0.7f, 0, 0}).Up(-0.56f);
  const Shape street = Box({7, 0.55f, 5.1f}, Quay, 0).At(0, -0.55f, -0.95f) +
                       Tiles(14, 10, 0.5f, 0x8087AE, 0x747BA2).At(0, 0, -0.97f) + kerb.At(0, 0, 1.68f) +
                       kerb.Scaled(1, 1, 1.6f).At(0, 0, 3.3f);
  const Shape canal =
      Box({6.94f, 0.3f, 1.3f}, Water(0x2F6FC4), 0).FadedUp(0x4A9BE0).At(0, CanalLevel - 0.3f, CanalMiddle);
  // Both lights tint the street alone, because the canal, petals and bank are added after LitBy.
  // The crag shrinks in x and z but keeps its height, so Bank still gives the level for the tufts
  // and the cherry tree.
  return Plinth(RoundedRectangle(7.4f, 7.4f, 0.3f), {{0.2f, 0x565C88}, {0.3f, 0x474A74}}).Up(-0.55f) +
         street.LitBy({0.9f, 0, -0.1f}, 3.1f, Warm).LitBy({-2.2f, 0, 0.5f}, 1.3f, 0xB5F0FF) + canal + petals +
         Crag(bank, Bank, 0x9FA0C0, 0x63AE78, 2).Scaled(0.92f, 1, 0.92f).At(-0.1f, 0, -0.1f) +
         Strewn(Tuft(0.3f, DarkLeaf), {{-2.8, Bank, -1.3}, {-2.7, Bank, -2.7}, {-1.7, Bank, -1.7}});
}

/// Crosses along z.
Shape Footbridge() {
  Path deck;
  // The arc's height becomes y and its sideways reach becomes z. From 53 to 127 degrees z spans
  // about 0.9 either way, enough to land on both kerbs when the bridge is centred on CanalMiddle.
  for (Vec3 point : Arc(1.5f, 53, 127, 8)) deck.emplace_back(0, point.y - 1.12f, point.x);
  Shape bridge;
  for (std::size_t index = 1; index < deck.size(); ++index)
    bridge += Beam(deck[index - 1], deck[index], 1, 0.1f, index % 2 == 0 ? PaleWood : Wood);
  Shape side = Tube(deck, 0.08f, Lacquer, 4) + Tube(deck, 0.045f, Lacquer).Up(0.42f);
  for (std::size_t index = 0; index < deck.size(); index += 2) {
    side += (Cylinder(0.055f, 0.55f, Lacquer, 6) + Ball(0.07f, Gold, 6).Up(0.59f)).At(deck[index]);
  }
  // MirroredX binds to the side alone and keeps the original, giving a railing at 0.53 and another
  // at -0.53, just past the edges of a deck 1 wide.
  return bridge + side.At(0.53f, 0, 0).MirroredX();
}

Shape BambooScreen() {
  Shape screen = Rod({-1.6f, 0, 0}, {1.6f, 0, 0}, 0.04f, DarkWood).Row(2, {0, 0.55f, 0}).At(0, 0.6f, 0.07f);
  for (int cane = 0; cane < 21; ++cane) {
    // Centres the 21 canes on the origin, from -1.5 to 1.5. The place also feeds Noise, which ties
    // a cane's height and shade to where it stands.
    const Vec3 place(0.15f * (cane - 10), 0, 0);
    screen +=
        Cylinder(0.072f, 1.2f + 0.08f * Noise(place), Paint(0xB9C478).Shaded(1 + 0.1f * Noise(place, 1)), 6)
            .At(place);
  }
  return screen;
}

// Spots in the returned list are relative to the stall, and a part without spots stays at its
// origin. Moving the stall in Describe therefore carries the wheels, pot, roof and lanterns along.
std::vector<SubPiece> Stall() {
  const Shape cart = Box({2.3f, 0.55f, 0.95f}, Wood).Up(0.25f) +
                     Box({0.07f, 0.5f, 1}, DarkWood).Row(6, {0.42f, 0, 0}).Up(0.27f) +
                     Box({2.6f, 0.07f, 1.35f}, Lamplit).At(0, Counter - 0.07f, 0.1f) +
                     Box({0.09f, 0.27f, 0.09f}, DarkWood).At(1, 0, 0.35f).MirroredZ().MirroredX() +
                     Box({0.08f, 1.3f, 0.08f}, Lacquer).At(1.15f, Counter, 0.45f).MirroredX().MirroredZ();
  const Shape curtain =
      (Box({0.42f, 0.34f, 0.025f}, Indigo) + Panel(Oval(0.17f, 0.17f, 8), 0.04f, White).Up(0.16f))
          .Row(5, {0.45f, 0, 0});
  const Shape sign = Box({1.1f, 0.5f, 0.12f}, Glow(0xFFEBC0)) +
                     Box({1.2f, 0.06f, 0.18f}, Lacquer).Row(2, {0, 0.52f, 0}).Up(0.22f) +
                     Panel(Archway(0.46f, 0.25f), 0.15f, Lacquer).Rolled(180).Up(0.3f) +
                     Box({0.035f, 0.12f, 0.15f}, Lacquer).Row(3, {0.11f, 0, 0}).Up(0.33f);
  // The triangular panel is extruded along z, so a quarter turn lays it along x under the tiles,
  // where it fills the gable ends.
  const Shape roof = Panel({{-0.6, 0}, {0.6, 0}, {0, 0.33}}, 2.4f, DarkWood).Turned(90) +
                     GabledRoof(2.4f, 1.2f, 0.33f, 0x4F8A94, 3) + curtain.At(0, -0.36f, 0.56f) +
                     sign.Up(0.56f);
  const Shape pot = Cylinder(0.26f, 0.4f, Steel) + Cylinder(0.21f, 0.02f, Glow(0xFFCF7A)).Up(0.4f) +
                    Torus(0.25f, 0.03f, Iron, 12, 4).Up(0.41f) +
                    Rod({0, 0.3f, 0}, {0.22f, 0.68f, -0.1f}, 0.02f, PaleWood, 4);
  // The roof's 1.3 is the height of the red posts that stand on the counter; change both together.
  // A wheel's spot is 0.39 up, its radius, so that it touches the ground.
  return {{"Cart", cart},
          {"Wheel", SpokedWheel(0.39f, Lacquer, PaleWood), {{-0.45, 0.39, 0.57}, {-0.45, 0.39, -0.57}}},
          {"Stockpot", pot, {{0.8, Counter, -0.15}}},
          {"Roof", roof, {{0, Counter + 1.3, 0}}},
          {"Lantern", PaperLantern(0.22f, Glow(0xFF6A45)), {{1.35, 2.08, 0.68}, {-1.35, 2.08, 0.68}}}};
}

Shape Noodles() {
  return Bowl(0.21f, White, Glow(0xF7C667)) + Torus(0.205f, 0.018f, Lacquer, 12, 4).Up(0.155f) +
         (Cylinder(0.06f, 0.02f, White, 8) + Cylinder(0.035f, 0.03f, Gold, 6)).At(0.07f, 0.126f, 0.04f) +
         Box({0.12f, 0.14f, 0.015f}, DarkLeaf).At(-0.04f, 0.11f, -0.12f) +
         Rod({-0.24f, 0.18f, 0.08f}, {0.26f, 0.18f, 0.12f}, 0.012f, Lacquer, 4).Row(2, {0, 0, 0.04f});
}

Shape CherryTree() {
  constexpr Paint Bark = 0x6E4A4A;
  Shape tree = Horn(Curve({{0, -0.05f, 0}, {0.05f, 0.8f, 0.1f}, {-0.15f, 1.7f, 0}, {0, 3, 0}}, 3), 0.3f, 0.1f,
                    Bark, 7) +
               Foliage(1, Cherry, 9).Up(3.7f);
  for (int bough = 0; bough < 6; ++bough) {
    const Vec3 end = Around(1.25f, bough * 60 + 15) + AxisUp * (2.85f + 0.4f * (bough % 2));
    tree += Horn(Curve({{-0.1f, 1.4f + 0.12f * bough, 0}, end * Vec3(0.6f, 0.76f, 0.6f), end}, 2), 0.12f,
                 0.05f, Bark, 5);
    tree += Foliage(0.72f, bough % 2 == 0 ? 0xFF9FC2 : 0xFFC9DC, bough).At(end);
    // Small blossoms sit at 45 degrees past each multiple of 60, halfway between boughs that start
    // at 15, and so fill the gaps in the crown.
    tree += Blob(0.3f, 0xFFDCE8, bough, 0.1f, 0).At(Around(1.45f, bough * 60 + 45)).Up(2.85f);
  }
  return tree;
}

Shape VendingMachine() {
  Shape cans;
  const std::array<Paint, 3> drinks{Glow(0xFF7A66), Glow(0x4FC9A8), Glow(0xFFC23E)};
  // The shelf number also indexes drinks, so the loop must not run past the array's three entries.
  for (int shelf = 0; shelf < 3; ++shelf)
    cans +=
        Cylinder(0.05f, 0.16f, drinks[shelf], 6).Row(4, {0.16f, 0, 0}).At(0, 0.78f + 0.24f * shelf, 0.34f);
  return Box({0.95f, 1.7f, 0.62f}, Blue) + Box({0.75f, 0.82f, 0.04f}, Glow(0xDDF6FF)).At(0, 0.7f, 0.31f) +
         cans + Box({0.55f, 0.16f, 0.04f}, Ink).At(0, 0.18f, 0.31f) +
         Box({0.14f, 0.1f, 0.04f}, Glow(0x8CFFB8)).At(0.28f, 0.48f, 0.31f) +
         Box({0.6f, 0.04f, 0.04f}, Navy).Row(5, {0, 0.12f, 0}).At(0, 0.6f, -0.31f);
}

Shape StoneLantern() {
  return (Lathe({{0.32f, 0}, {0.3f, 0.12f}, {0.14f, 0.18f}, {0.13f, 0.55f}, {0.32f, 0.68f}}, Stone, 4) +
          Taper(0.2f, 0.2f, 0.26f, LampLight, 4).Up(0.68f) +
          Cylinder(0.04f, 0.26f, Stone, 4).At(0, 0.68f, 0.21f).Ring(4) +
          Lathe({{0.46f, 0.94f}, {0.46f, 1}, {0.16f, 1.12f}, {0.05f, 1.22f}}, Stone, 4) +
          Ball(0.07f, Stone, 6).Up(1.26f))
      .Turned(45);
}

Shape Bicycle() {
  // Naming the joints once makes the tubes meet exactly. Both hubs are 0.3 up, the wheel radius,
  // which rests the tyres on y 0.
  const Vec3 crank(0, 0.3f, 0), saddle(-0.16f, 0.74f, 0), stem(0.34f, 0.76f, 0), rear(-0.46f, 0.3f, 0),
      front(0.48f, 0.3f, 0);
  return SpokedWheel(0.3f, Ink, Steel).At(rear) + SpokedWheel(0.3f, Ink, Steel).At(front) +
         Rod(rear, crank, 0.028f, Teal) + Rod(rear, saddle, 0.028f, Teal) + Rod(crank, saddle, 0.03f, Teal) +
         Rod(crank, stem, 0.035f, Teal) + Rod(front, {0.3f, 0.92f, 0}, 0.03f, Teal) +
         Rod({0.3f, 0.92f, -0.24f}, {0.3f, 0.92f, 0.24f}, 0.025f, Steel) +
         Box({0.24f, 0.06f, 0.14f}, DarkWood).At(saddle) +
         Box({0.24f, 0.2f, 0.3f}, PaleWood).At(0.52f, 0.66f, 0) +
         Rod(crank, {-0.1f, 0, -0.2f}, 0.015f, Steel, 4);
}

Shape LanternLine() {
  const Vec3 top(0, 2.9f, 1.75f);
  const Path rope = Sag(top * Vec3(1, 1, -1), top, 0.35f, 6);
  Shape line =
      (Cylinder(0.06f, 3.05f, DarkWood, 6) + Cylinder(0.15f, 0.2f, Stone, 6)).At(0, 0, top.z).MirroredZ() +
      Tube(rope, 0.016f, Ink, 4);
  // The lanterns hang from the inner points of the rope and leave its start bare beside the post.
  // The bound goes with the 6 given to Sag, since rope[index] is not range checked.
  for (int index = 1; index < 6; ++index)
    line += PaperLantern(0.15f, Glow(index % 2 == 0 ? 0xFF8FA8 : 0xFFE2A0)).At(rope[index]);
  return line;
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 2, .difficulty = 2, .gemPrice = 150};
  diorama.lighting = {.elevation = 42,
                      .heading = 200,
                      .sun = 0xF5DEF5,
                      .intensity = 0.52f,
                      .sky = 0x9495C2,
                      .horizon = 0xAD96B0,
                      .ground = 0xC08A70};
  diorama.backdrop = {0x171A45, 0x2B2A66, 0x503C85, 0x8A5594};
  diorama.postProcess = {.exposure = 1.12f, .saturation = 1.08f, .vignette = 0.2f, .bloom = 0.6f};

  // The extra 0.15 makes a tall stool. The guest is lifted by the same amount and the cat's spot
  // includes it, so the three values must change together.
  const Shape stool = Stool(SeatHeight + 0.15f, Lacquer);
  const Shape cook = Person({.top = White,
                             .hair = Ink,
                             .hat = Hat::Chef,
                             .hatPaint = White,
                             .rightHand = HandWaving,
                             .leftHand = HandForward});
  const Shape guest = Person({.top = Gold,
                              .hair = 0x6B4038,
                              .hairStyle = Hair::Bun,
                              .sits = true,
                              .rightHand = {0.2f, 0.8f, 0.34f}});
  // The base sinks 0.04 below its origin, so at CanalLevel it floats partly under water. The lit
  // box starts at 0.06, the top of the base.
  const Shape floatingLantern = Box({0.36f, 0.1f, 0.36f}, DarkWood).Up(-0.04f) +
                                Box({0.25f, 0.3f, 0.25f}, Glow(0xFF9A4D), 0.02f).FadedUp(0xFFEDB0).Up(0.06f);

  diorama.Piece("Street", Medium, StreetCorner());
  diorama.Piece("CherryTree", Tree, CherryTree(), {{-2.2, Bank, -2.1}});
  diorama.Set("Stall", Vehicle, Stall(), {{0.7, Paving, -1.1}});
  diorama.Piece("Footbridge", Structure, Footbridge(), {{-1.5, 0.06, CanalMiddle}});
  diorama.Piece("BambooScreen", Wall, BambooScreen(), {{1.7, Paving, -3.25}});
  diorama.Piece("LanternLine", LightObject, LanternLine(), {{-3.3, Paving, 1.55}});
  diorama.Piece("VendingMachine", LightObject, VendingMachine(), {{-2.85, Paving, 0.6, 90}});
  diorama.Piece("Cook", Man, cook, {{2.75, Paving, -0.35, 20}});
  diorama.Piece("Guest", Woman, stool + guest.Up(0.15f), {{-0.2, Paving, 0.3, 150}});
  diorama.Piece("Stool", Furniture, stool, {{0.7, Paving, 0.3}, {1.5, Paving, 0.3}});
  diorama.Piece("Cat", Animal, SittingCat(White, Cream), {{1.5, Paving + SeatHeight + 0.15, 0.3, 60}});
  diorama.Piece("Noodles", Food, Noodles().Scaled(1.15f),
                {{0.1, Paving + Counter, -0.62}, {1.15, Paving + Counter, -0.62}});
  // The bakery diorama reuses this piece by exhibit name and piece name, so a change to either has
  // to be made there too.
  diorama.Piece("Bicycle", Vehicle, Bicycle(), {{3.15, Paving, -1.6, 90}});
  diorama.Piece("StoneLantern", LightObject, StoneLantern(), {{3.05, Paving, 1.05}});
  diorama.Piece("FloatingLantern", LightObject, floatingLantern,
                {{0.2, CanalLevel, 2.3, 20}, {1.5, CanalLevel, 2.5, 20}, {2.7, CanalLevel, 2.3, 20}});
  diorama.Reuse("0057_HarbourLight", "Barrel", {{2.3, Paving, -2.7}, {0.6, Paving, -2.7}});

  // In a lifetime of 5 a petal falls 0.6 * 5 = 3, from about 3.2 to 0.2, and so fades out near the
  // paving. At a rate of 9 about 45 are in the air at once.
  diorama.Effect("Petals",
                 {{.shape = ParticleShape::Petal,
                   .colors = {Cherry.color, White.color},
                   .rate = 9,
                   .lifetime = 5,
                   .area = {3, 0.6f, 3},
                   .velocity = {0.45f, -0.6f, 0.45f},
                   .sway = 0.35f,
                   .size = 0.17f,
                   .spin = 140}},
                 {-1.8, 3.2, -1.8});
}

const Exhibit exhibit("0058_NightNoodles", Describe);

}  // namespace
}  // namespace kestrapine::content
