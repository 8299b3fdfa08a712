// Morning in the cove. The boats are in, the catch is landed, and the keeper waves to a rare visitor.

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

// Builds a round cove in terraces, with the sea's surface as height 0 and beach, green and
// headland rising from it. The height constants are the contract between the functions: Cove and
// Pier shape their surfaces from them, and Describe uses the same values as y when it places
// things on those surfaces. Lighthouse and Sailboat return lists of parts for Set, while the other
// models are single shapes. Describe places the buildings and planting of the upper terraces
// first, then the shore and the water, and closes with a pair of boats and a special piece.
constexpr Paint Sand = 0xF6DFA8;
constexpr Paint Turf = 0x86C95F;
constexpr Paint Cliff = 0xA9A7B8;
constexpr Paint Red = 0xE8493C;
/// The sea's surface is at height 0.
constexpr float SeaBed = -0.7f;
// Top of the sand. Cove lays a slab 0.08 thicker than this and lowers it by 0.08, so the beach
// dips below the water's surface and leaves no gap at the edge.
constexpr float Beach = 0.16f;
constexpr float Green = 0.85f;
// Measured from the sea, not from the green. The upper crag is therefore Head - Green = 1.05 high
// and is raised by Green.
constexpr float Head = 1.9f;
// Top of the pier's boards; people and goods on the pier take it as their y.
constexpr float Deck = 0.42f;

Shape Cove() {
  const Outline rim = Oval(12, 12, 36);
  const Outline shore = Rounded({{-5.3, 2.4},
                                 {-3.6, 4.3},
                                 {-1.2, 3.9},
                                 {-0.7, 1.7},
                                 {0.9, 0.5},
                                 {3.3, 0.2},
                                 {4.9, -1.6},
                                 {3.9, -3.9},
                                 {1.6, -5.3},
                                 {-1.8, -5.4},
                                 {-4.2, -3.6},
                                 {-5.6, -0.6}});
  // Shore, green and headland lie mostly one within the other, seen from above as x and z. Pieces
  // placed by height alone do not follow these outlines, so check the positions in Describe when
  // reshaping them.
  const Outline green = Rounded({{-5, 1.5},
                                 {-2.6, 1.7},
                                 {-1.6, -0.6},
                                 {1, -1.2},
                                 {3.7, -1.2},
                                 {3.6, -3.5},
                                 {1.2, -5},
                                 {-2, -4.8},
                                 {-4.7, -2}},
                                1);
  const Outline head =
      Rounded({{-4.2, -0.9}, {-2.4, -0.6}, {-0.9, -1.9}, {-0.8, -3.9}, {-2.3, -4.5}, {-4.1, -2.8}}, 1);
  // A negative inset grows the outline, so the sand slopes outwards from just under the surface
  // down to the sea bed.
  const Shape shallows = Loft({Level(Inset(shore, -0.2f), SeaBed), Level(shore, -0.08f)}, Sand);
  const Shape weed =
      Strewn(Tuft(0.42f, DarkLeaf),
             {{5.2, 0, 1.2}, {5.3, 0, 1.6}, {1.5, 0, 5.3}, {1.9, 0, 5.1}, {3.9, 0, 3.9}, {-1, 0, 5.4}});
  // The water fills the height from SeaBed to 0. The white slab is 0.13 wider than the shore and
  // ends at 0.065, above the water but below the sand, so it shows as a rim of foam. Steps get a
  // few thousandths of extra rise: four of 0.1775 climb 0.71 where the bank is 0.69, which keeps
  // the top step from sharing a plane with the turf.
  return Plinth(rim, {{0.25f, Sand}, {0.35f, 0xB98E63}}).Up(SeaBed) + shallows + weed.Up(SeaBed) +
         Slab(Inset(rim, 0.1f), -SeaBed, Water(0x1673C4)).FadedUp(0x2FC0E6).Up(SeaBed) +
         Slab(Inset(shore, -0.13f), 0.15f, White).Up(-0.085f) +
         Slab(shore, Beach + 0.08f, Sand, 0.07f).Up(-0.08f) + Crag(green, Green, Cliff, Turf, 1) +
         Crag(head, Head - Green, Cliff, Turf.Shaded(1.05f), 5).Up(Green) +
         Stairs(4, {0.9f, (Green - Beach) / 4 + 0.005f, 0.22f}, Cream).At(0.5f, Beach, -0.1f) +
         Box({0.9f, Green - Beach + 0.015f, 0.3f}, Cream, 0.035f).At(0.5f, Beach, -1.1f) +
         Stairs(5, {0.7f, (Head - Green) / 5 + 0.004f, 0.2f}, Cream).Turned(90).At(0.1f, Green, -2.75f) +
         SteppingStones({{0.5, 0, -1.5}, {0.55, 0, -1.95}, {0.4, 0, -2.4}, {1.1, 0, -1.65}}, 0.17f, Cream)
             .Up(Green) +
         Strewn(Tuft(0.26f),
                {{-4.4, 0, 0.9}, {-2.3, 0, 0.4}, {3.2, 0, -1.7}, {0.6, 0, -4.5}, {-0.8, 0, -1.2}})
             .Up(Green) +
         Strewn(Slab(Star(0.17f, 0.07f), 0.04f, Coral), {{-4.5, 0, 2.5}, {3.8, 0, -0.55}}).Up(Beach);
}

std::vector<SubPiece> Lighthouse() {
  Shape tower;
  for (int band = 0; band < 4; ++band) {
    // A band's upper radius equals the next one's lower radius, 0.75 for the first pair, so the
    // four tapers form one unbroken slope. Changing one of the 0.07 steps or the 0.75 alone leaves
    // ledges.
    tower += Taper(0.82f - 0.07f * band, 0.75f - 0.07f * band, 0.62f, band % 2 == 0 ? Red : White, 16)
                 .Up(0.62f * band);
  }
  // Placing before turning swings the porthole around the tower. The lower two end up at 45 and
  // 225 degrees, the upper four a quarter turn apart.
  tower += Porthole(0.14f, Navy).At(0, 0.93f, 0.7f).Turned(45).Ring(2) +
           Porthole(0.14f, Navy).At(0, 2.15f, 0.56f).Ring(4);
  Path posts;
  // Eleven points at 36 degree steps: the last, at 360, repeats the first and so closes the
  // railing's loop.
  for (int post = 0; post <= 10; ++post) posts.push_back(Around(0.88f, post * 36) + AxisUp * 0.3f);
  const Shape lamp = Cylinder(0.5f, 0.16f, White) +
                     Lathe({{0.12f, 0.16f}, {0.3f, 0.35f}, {0.3f, 0.6f}, {0.1f, 0.8f}}, Glow(0xFFE27A), 10) +
                     Cylinder(0.45f, 0.68f, Glass(0xFFF2C0), 8, 0).Up(0.16f) +
                     Cylinder(0.03f, 0.7f, Navy, 4).At(0, 0.16f, 0.46f).Ring(8);
  const Shape cap = Lathe({{0.62f, 0}, {0.64f, 0.07f}, {0.42f, 0.33f}, {0.08f, 0.56f}}, Red, 16) +
                    Ball(0.11f, Gold, 8).Up(0.62f) + Cylinder(0.02f, 0.45f, Ink, 4).Up(0.66f) +
                    Fish(Gold).Rolled(90).Turned(130).Up(1.05f);
  // The parts are stacked by hand. The footing ends at 0.95, where the tower starts; the tower is
  // 4 * 0.62 = 2.48 high and reaches 3.43, slightly into the gallery at 3.4. The gallery floor is
  // 0.3 up, at 3.7, and the lamp glass adds 0.84 to reach the cap at 4.54. A new height in one
  // part shifts the offsets of all parts above it.
  return {{"Footing", Taper(1.02f, 0.94f, 0.85f, White, 16) + Cylinder(1.08f, 0.18f, Stone, 16) +
                          Cylinder(1, 0.1f, Stone, 16).Up(0.85f) +
                          Door(0.42f, 0.68f, Navy, Stone).At(0, 0.04f, 0.98f).Turned(90)},
          {"Tower", tower, {{0, 0.95, 0}}},
          {"Gallery",
           Lathe({{0.55f, 0}, {0.95f, 0.2f}, {0.95f, 0.3f}}, Navy, 16) + Railing(posts, 0.36f, White),
           {{0, 3.4, 0}}},
          {"Lamp", lamp, {{0, 3.7, 0}}},
          {"Cap", cap, {{0, 4.54, 0}}}};
}

Shape Cottage() {
  // One window serves all four walls. It is modelled facing +z, moved out by half the house's
  // depth or width, then turned: 180 for the back, 90 plus a mirror for the two ends.
  const Shape window = Casement(0.4f, 0.44f) + Shutters(0.4f, 0.44f, Teal);
  const Shape flowerBox = Box({0.6f, 0.13f, 0.16f}, Wood).At(0, -0.2f, 0.12f) +
                          Blob(0.09f, Pink, 0, 0.1f, 0).Row(4, {0.14f, 0, 0}).At(0, -0.02f, 0.17f);
  return GabledWalls({2.1f, 1.3f, 1.6f}, 0.8f, Cream) + GabledRoof(2.1f, 1.6f, 0.8f, 0x3F6FB0).Up(1.3f) +
         Chimney(0.9f).At(0.55f, 1.65f, -0.35f) + Door(0.46f, 0.92f, Red).At(-0.55f, 0.06f, 0.8f) +
         (window + flowerBox).At(0.42f, 0.58f, 0.8f) +
         window.Row(2, {1, 0, 0}).At(0, 0.58f, 0.8f).Turned(180) +
         (window.Up(0.58f) + Porthole(0.15f).Up(1.55f)).At(0, 0, 1.05f).Turned(90).MirroredX();
}

/// An open boat along x, its waterline at height 0.
Shape Hull(float length, Paint paint) {
  // Drawn for a boat about 1 long, with the bow at +x, and scaled at the very end. Scaling about
  // the origin keeps the waterline at 0 whatever the length.
  const Outline plan{{-0.5, -0.14}, {-0.25, -0.2}, {0.1, -0.2},  {0.35, -0.12}, {0.54, 0},
                     {0.35, 0.12},  {0.1, 0.2},    {-0.25, 0.2}, {-0.5, 0.14}};
  // The rings climb the outside to the rim at 0.18, step inwards and go down to 0.08, which
  // hollows the boat and leaves a floor. Colours are chosen by height before scaling, so the
  // limits hold for any length. The second Painted overrides the first where both match, giving
  // wood to the upward faces inside.
  return (Loft({Level(plan, -0.08f, 0.65f), Level(plan, 0.04f, 0.9f), Level(plan, 0.14f),
                Level(plan, 0.18f, 1.02f), Level(plan, 0.18f, 0.88f), Level(plan, 0.08f, 0.8f)},
               paint)
              .Painted(White, [](Vec3 at, Vec3) { return at.y > 0.14f; })
              .Painted(PaleWood, [](Vec3 at, Vec3 normal) { return at.y < 0.17f && normal.y > 0.1f; }) +
          Box({0.08f, 0.02f, 0.33f}, Wood).Row(2, {0.36f, 0, 0}).At(-0.08f, 0.13f, 0))
      .Scaled(length);
}

std::vector<SubPiece> Sailboat() {
  const auto sail = [](const Outline& outline, Paint paint) {
    return Panel(outline, 0.03f, paint).FadedUp(White);
  };
  // The red stripe is 0.045 thick against the sail's 0.03, so it shows on both sides.
  const Shape mainsail = sail({{-0.05, 0.42}, {-0.9, 0.42}, {-0.62, 1.1}, {-0.05, 1.8}}, Cream) +
                         Panel({{-0.06, 0.65}, {-0.8, 0.65}, {-0.73, 0.82}, {-0.06, 0.82}}, 0.045f, Red) +
                         Rod({0, 0.4f, 0}, {-0.95f, 0.4f, 0}, 0.03f, Wood) + Cylinder(0.04f, 2.1f, Wood, 6) +
                         Panel({{0, 1.9}, {-0.35, 2}, {0, 2.1}}, 0.02f, Gold);
  // The mast's foot is at 0.15 because the hull's floor, 0.08 in the unit boat, becomes 0.152 at a
  // length of 1.9. Likewise the jib's lowest corner at 0.35 just clears the rim at 0.342. Resizing
  // the hull means recalculating both.
  return {{"Hull", Hull(1.9f, Navy)},
          {"Mainsail", mainsail, {{0.19, 0.15, 0}}},
          {"Jib", sail({{0.06, 0.2}, {0.78, 0}, {0.04, 1.55}}, Gold), {{0.2, 0.35, 0}}}};
}

/// Runs along z.
Shape Pier() {
  // A pile is 0.42 + 0.25 + 0.7 = 1.37 long, so it runs from the sea bed to 0.25 above the deck. A
  // gull in Describe stands on that top.
  const Shape pile = Cylinder(0.09f, Deck + 0.25f - SeaBed, DarkWood, 7).Up(SeaBed) +
                     Cylinder(0.105f, 0.08f, Cream, 7).Up(Deck + 0.08f);
  return Planks(1.1f, 3, 10, Wood, 0.09f).Up(Deck - 0.09f) +
         Box({0.1f, 0.14f, 2.9f}, DarkWood).At(0.45f, Deck - 0.23f, 0).MirroredX() +
         pile.Row(3, {0, 0, 1.35f}).At(0.58f, 0, 0).MirroredX() +
         Torus(0.17f, 0.06f, White, 8).Gored(Red, 8).Rolled(90).At(0.73f, Deck - 0.08f, 0);
}

Shape Angler() {
  // Rod, line and float all hang from this point, so moving it moves them together.
  const Vec3 tip(0.15f, 1.6f, 1.3f);
  return Crate(SeatHeight) + Rod({0.19f, 0.55f, 0.25f}, tip, 0.018f, DarkWood, 4) +
         Rod(tip, {tip.x, -Deck, tip.z}, 0.009f, White, 3) +
         Ball(0.07f, Red, 6).At(tip.x, 0.04f - Deck, tip.z) +
         Person({.top = Gold,
                 .bottom = Gold.Shaded(0.85f),
                 .hair = White,
                 .hat = Hat::Beanie,
                 .hatPaint = Red,
                 .hasBeard = true,
                 .sits = true,
                 .rightHand = HandForward});
}

Shape FishStall() {
  const Shape tray = Box({0.56f, 0.1f, 0.5f}, 0xDDF3FA);
  // The counter is 0.5 plus boards of 0.06, which gives the trays their height of 0.56. A tray and
  // its three fish are grouped before being moved, so they stay together.
  return Box({1.3f, 0.5f, 0.6f}, Teal) + Planks(1.45f, 0.72f, 3, PaleWood, 0.06f).Up(0.5f) +
         (tray + Fish(Blue).Scaled(0.9f).Row(3, {0.17f, 0, 0}).Up(0.1f)).At(-0.32f, 0.56f, 0.05f) +
         (tray + Fish(Coral).Scaled(0.9f).Row(3, {0.17f, 0, 0}).Up(0.1f)).At(0.32f, 0.56f, 0.05f) +
         Cylinder(0.04f, 1.6f, White, 6).At(0.69f, 0, -0.33f).MirroredX() +
         Awning(1.55f, 0.62f, Blue, White).At(0, 1.62f, -0.42f);
}

Shape Whale() {
  constexpr Paint Skin = 0x5573B8;
  // Squashed to a half height of 0.55 and raised by 0.1, the body reaches from -0.45 to 0.65.
  // Placed at height 0 it lies partly under water, yet clear of the sea bed at -0.7.
  const Shape body = Ball(1, Skin, 12).Scaled(0.55f, 0.55f, 0.8f).Smooth().Up(0.1f);
  const Shape tail =
      Horn(Curve({{0, 0, -0.5f}, {0, 0.05f, -1}, {0, 0.5f, -1.25f}}, 3), 0.34f, 0.08f, Skin, 8).Smooth() +
      LeafBlade(0.55f, Skin).Scaled(1.2f, 2, 1).Turned(125).Pitched(40).At(0, 0.46f, -1.23f).MirroredX();
  // The jet starts at 0.6, inside the back, so its open end is hidden. Ring runs before the shift
  // along z; afterwards, the four jets would circle the body's centre instead of sharing one hole.
  const Shape spout = Horn(Curve({{0, 0.6f, 0}, {0, 1.1f, 0.06f}, {0, 1.25f, 0.25f}, {0, 1.08f, 0.4f}}, 2),
                           0.03f, 0.07f, 0xDDF3FA, 5)
                          .Ring(4);
  return body + tail + spout.At(0, 0, 0.15f) +
         (Ball(0.075f, White, 6) + Ball(0.05f, Ink, 6).At(0.03f, 0, 0.03f))
             .At(0.38f, 0.3f, 0.45f)
             .MirroredX();
}

Shape Sandcastle() {
  constexpr Paint WetSand = 0xE5BC74;
  const Shape turret = Taper(0.13f, 0.1f, 0.3f, WetSand, 7) + Cone(0.13f, 0.15f, WetSand, 7).Up(0.3f);
  // Placing a turret at a corner and then ringing it fills all four corners. The larger one in the
  // middle ends at 0.15 + 1.2 * 0.45 = 0.69, so the flagpole starting at 0.6 is rooted in its
  // cone.
  return Box({0.42f, 0.2f, 0.42f}, WetSand) + turret.At(0.21f, 0, 0.21f).Ring(4) +
         turret.Scaled(1.2f).Up(0.15f) + Rod({0, 0.6f, 0}, {0, 0.9f, 0}, 0.012f, Ink, 4) +
         Panel({{0, 0.74}, {0.2, 0.82}, {0, 0.9}}, 0.02f, Red);
}

Shape Telescope() {
  // Three legs lean in to meet at 0.65. The tube is first lowered by 0.3 so that it tilts about a
  // point partway along its length, not about its end, and is then raised onto the legs. Pitched
  // by 72 from upright, it looks 18 degrees above level.
  return Rod({0, 0, 0.25f}, {0, 0.65f, 0}, 0.025f, DarkWood, 4).Ring(3) +
         (Taper(0.05f, 0.1f, 0.7f, Gold, 8) + Cylinder(0.115f, 0.1f, Navy, 8).Up(0.66f))
             .Up(-0.3f)
             .Pitched(72)
             .Up(0.7f);
}

Shape Rowboat() {
  return Hull(1.4f, Coral) + (Rod({-0.1f, 0.3f, 0.1f}, {-0.3f, 0.1f, 0.62f}, 0.022f, PaleWood, 4) +
                              Box({0.12f, 0.03f, 0.24f}, PaleWood).Turned(-20).At(-0.32f, 0.06f, 0.68f))
                                 .MirroredZ();
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 2, .difficulty = 3};
  diorama.lighting = {.elevation = 46,
                      .heading = 168,
                      .sun = 0xFFF6E4,
                      .intensity = 0.76f,
                      .sky = 0xAEC0DA,
                      .horizon = 0xA9B3CC};
  diorama.backdrop = {0x5FB4EE, 0x9AD5F5, 0xD5F0F7, 0xF4FBF3};
  diorama.replacementBackdrop = {0x5B5FB5, 0xC77FB4, 0xFBA98C, 0xFFDDA1};
  diorama.postProcess = {.saturation = 1.06f};

  diorama.Piece("Cove", Large, Cove());
  diorama.Set("Lighthouse", Structure, Lighthouse(), {{-2.6, Head, -2.6}});
  diorama.Piece("Cottage", House, Cottage(), {{2, Green, -3}});
  diorama.Piece("Pine", Tree, Pine(2.3f), {{-4.2, Green, 0.4}, {-0.1, Green, -4.2}});
  diorama.Piece("Oak", Tree, LeafyTree(2.1f, Leaf, 2), {{-3.1, Green, 0.7}});
  diorama.Piece("Keeper", Woman,
                Person({.top = Navy,
                        .bottom = Red,
                        .hair = 0xC9692F,
                        .hairStyle = Hair::Bun,
                        .wearsSkirt = true,
                        .rightHand = HandWaving})
                    .Scaled(0.8f),
                {{-1.3, Green, -1, 30}});
  diorama.Piece("Fence", Wall, PicketFence(1.4f).Scaled(1, 0.75f, 1), {{2.3, Green, -1.35}});
  diorama.Piece("Thrift", Flower, FlowerClump(Pink),
                {{-2.4, Head, -1.05}, {-1.35, Head, -3.7}, {-2.2, Green, 0.1}});
  diorama.Piece("Lamp", LightObject, StreetLamp(1.8f, Navy), {{-0.25, Green, -1.3}});
  diorama.Piece("Telescope", Etc, Telescope(), {{-1.5, Head, -1.7, 95}});
  diorama.Piece("Bench", Furniture, Bench(1.1f, White).Scaled(0.8f), {{1.3, Green, -4.25, 180}});
  diorama.Piece("Gorse", Plant, BerryBush(0.3f, DarkLeaf, Gold),
                {{-3.7, Head, -1.5}, {3.3, Green, -1.85}, {-4.5, Green, -0.6}});
  // Apart from the cove itself, the pieces before this break stand on Green or Head, and those
  // after it on the beach, the pier, the sea bed or the water.
  diorama.TabBreak();

  diorama.Piece("Pier", Structure, Pier(), {{1.6, 0, 1.5}});
  diorama.Set("Sailboat", Vehicle, Sailboat(), {{4.4, 0, 1.6, 20}, {0.3, 0, 4.8, 20}});
  // The pier ends at z 3. Scaled by 0.85, the rod's tip is at about 3.6, so the line hangs clear
  // of the boards.
  diorama.Piece("Angler", Man, Angler().Scaled(0.85f), {{1.6, Deck, 2.5}});
  diorama.Piece("FishStall", Food, FishStall().Scaled(0.9f), {{-2.1, Beach, 2.1, 60}});
  diorama.Piece("Cat", Animal, SittingCat(0x6B7186).Scaled(0.85f), {{-1.25, Beach, 2.9, 70}});
  // The second crate is raised by 0.43, not the full 0.45, and so sinks slightly into the lower
  // one instead of leaving a gap.
  diorama.Piece("Crate", ExteriorDeco, Crate(0.45f),
                {{2.7, Beach, -0.4}, {2.72, Beach + 0.43, -0.4}, {3.2, Beach, -0.45}});
  diorama.Piece("Barrel", ExteriorDeco, Barrel(0.55f), {{1.35, Deck, 1}, {-3, Beach, 2.3}});
  diorama.Piece("Parasol", ExteriorDeco,
                Parasol(0.75f, 1.4f, White, Coral) + Box({0.45f, 0.03f, 0.8f}, Gold).At(0.4f, 0, 0.15f),
                {{-3.9, Beach, 2.9}});
  diorama.Piece("Sandcastle", Toy, Sandcastle(), {{-2.7, Beach, 3.4}});
  diorama.Piece("Bucket", Toy, Bucket(0.3f, Teal), {{1.85, Deck, 1.95}});
  diorama.Piece("Signpost", ExteriorDeco, Signpost(Teal, Coral).Scaled(0.8f), {{-0.5, Beach, 0.1, 45}});
  // The first gull stands on the pier's middle pile at x 1.6 + 0.58, the second on the single
  // crate at 3.2. Move those supports and the birds must move too.
  diorama.Piece("Gull", Animal, Bird(White, Steel),
                {{2.18, Deck + 0.25, 1.5, 60}, {3.2, Beach + 0.45, -0.45, 60}, {-0.9, Beach, 1.1, 60}});
  diorama.Piece("Crab", Animal, Crab(), {{-1.8, Beach, 3.45, 30}, {4.2, Beach, -1.2, 30}});
  diorama.Piece("Rocks", Rock, Rocks(0.5f, Cliff, 3).Scaled(1, 2.2f, 1),
                {{4.1, SeaBed, -2.95}, {-5.05, SeaBed, 1.4}, {-3.55, SeaBed, -3.9}});
  // The profile begins at -0.2 with its widest point at 0, so the buoy floats with its lower part
  // under the surface.
  diorama.Piece("Buoy", ExteriorDeco,
                Lathe({{0.1f, -0.2f}, {0.27f, 0}, {0.24f, 0.15f}, {0.1f, 0.5f}}, Red, 10) +
                    Taper(0.2f, 0.16f, 0.12f, White, 10).Up(0.27f) + Ball(0.1f, LampLight, 6).Up(0.57f),
                {{5.3, 0, -0.3}, {-2, 0, 5}});

  // Both boats share one placement, so they need the same heading: the duck is turned by 90 to
  // match the hull, whose bow points along +x. Its drop of 0.55 comes after the scaling; before
  // it, the duck would sink by 1.65.
  diorama.Pair(Vehicle, "Rowboat", Rowboat(), "DuckBoat",
               Bird(Gold, 0xFFDD73, Coral).Scaled(3).Turned(90).Up(-0.55f), {0.15, 0, 2.5, -80});
  diorama.Special("Whale", Animal, Grade::SpecialGem_M, Whale(), {3.3, 0, 3.9, 120});
}

const Exhibit exhibit("0057_HarbourLight", Describe);

}  // namespace
}  // namespace kestrapine::content
