// The little red express bursts out of the tunnel and over the lake, right on time.

#include "content/kit/Exhibit.h"
#include "content/kit/Spots.h"
#include "content/props/Buildings.h"
#include "content/props/Nature.h"
#include "content/props/Storybook.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds a mountain railway whose track, tunnel mouths and train share one circle about the
// origin. Bridge spans are modelled straight, bent by Curved and repeated round the circle, while
// the rolling stock stays straight and is set on it by angle. LineRadius, Deck and RailTop hold
// these parts together, so the bridge, the portals and the wheels meet only while they all use
// them. Describe adds the pieces to the Diorama, and the Exhibit at the end carries it under the
// scene's name.
constexpr Paint Pasture = 0x7FC653;
constexpr Paint Granite = 0x8792B8;
constexpr Paint Masonry = 0xF0D5AC;
constexpr Paint Livery = 0xE23B36;
/// The line is a circle about the origin, whose far half lies inside the mountains.
constexpr float LineRadius = 3.4f;
constexpr float Deck = 1.9f;
// The rails start 0.05 above the deck and are 0.07 high, which gives the 0.12. The train is placed
// at this height.
constexpr float RailTop = Deck + 0.12f;
// Must match the step between the angles given for the spans in Describe, or they would overlap or
// leave gaps.
constexpr float SpanDegrees = 24;

Shape Peak(float radius, float height, int seed) {
  constexpr std::array Widths{1.0f, 0.93f, 0.8f, 0.62f, 0.42f, 0.22f, 0.0f};
  std::vector<Path> rings;
  for (float width : Widths) {
    // Read before the new ring is added, so the count starts at 0 and ends at 6: the first ring is
    // at the ground and the last at the full height. For a height of 7.4, the fourth ring is at
    // 3.7.
    const float level = height * rings.size() / (Widths.size() - 1);
    Path& ring = rings.emplace_back(Level(Oval(2 * radius, 2 * radius, 11), level, width));
    // The noise multiplies the point and adds nothing to it, so what is 0 stays 0: the foot stays
    // on the ground, and the closed tip stays on its axis.
    for (Vec3& point : ring) point *= Vec3(1) + Vec3(0.11f, 0.07f, 0.11f) * Noise(point, seed);
  }
  return Loft(rings, Granite)
      .Painted(Pasture.Shaded(0.9f), [](Vec3 at, Vec3) { return at.y < 0.55f; })
      .Painted(Snow, [&](Vec3 at, Vec3) { return at.y > height * 0.63f + 0.4f * Noise(at); })
      .Mottled(0.05f);
}

Shape Valley() {
  const Outline lake =
      Rounded({{-0.6, 1.4}, {1.2, -0.6}, {3.2, 0.4}, {4.5, 2}, {3.6, 3.6}, {1.8, 4.5}, {0.4, 3.2}});
  // The shore is the lake's own outline grown by 0.15, since a negative inset goes outwards. The
  // waterfall is set against the big peak's slope, swung round the peak's axis, and only then
  // moved by the same offset as the peak, so the two offsets must stay equal.
  return Plinth(Scalloped(5.3f, 0.12f, 12), {{0.3f, Pasture}, {0.6f, DarkWood}}) +
         Slab(Inset(lake, -0.15f), 0.03f, Masonry) + Slab(lake, 0.1f, Water(0x22A8E6)) +
         Peak(2.9f, 7.4f, 1).At(-1.45f, 0, -1.45f) + Peak(1.8f, 5.9f, 2).At(Around(3.2f, 148)) +
         Peak(1.8f, 5.4f, 3).At(Around(3.2f, 302)) +
         Cascade(0.6f, 4.1f, 1.8f).At(0, 4.2f, 1.35f).Turned(62).At(-1.45f, 0, -1.45f);
}

/// Bends what runs along x to follow the line, about the origin's own place on it.
Shape Curved(const Shape& straight) {
  return straight.Warped([](Vec3 point) {
    // Length along x becomes an angle and z is added to the radius, so lengths on the middle line
    // are kept: x 0.712 is 0.209 radians, or 12 degrees. Taking LineRadius off again brings the
    // middle of the piece back to the origin.
    return Around(LineRadius + point.z, glm::degrees(point.x / LineRadius)) + Vec3(0, point.y, -LineRadius);
  });
}

Shape Span() {
  const float half = glm::radians(SpanDegrees) * LineRadius / 2;
  const float opening = half - 0.2f;
  // Goes up the right side, over the deck and down to the left foot. The arc must then run from
  // 180 to 0 degrees, left to right, or the outline would cross itself. Its crown is 0.35 below
  // the deck.
  Outline arch{{half, 0}, {half, Deck}, {-half, Deck}, {-half, 0}, {-opening, 0}};
  for (Vec3 point : Arc(opening, 180, 0, 6)) arch.emplace_back(point.x, point.y + Deck - 0.35f - opening);
  arch.emplace_back(opening, 0);
  const Shape edge = Box({2 * half, 0.14f, 0.12f}, Clay).At(0, Deck - 0.1f, 0.47f) +
                     Box({2 * half, 0.07f, 0.06f}, Iron).At(0, Deck + 0.05f, 0.25f);
  // Five sleepers, 0.4 of half a span apart, take up exactly one span, so the spacing carries on
  // evenly into the next one. Everything is bent in a single call, so that rails, sleepers and
  // wall keep together.
  return Curved(Panel(arch, 0.9f, Masonry).FadedDown(Masonry.Shaded(0.8f)) + edge.MirroredZ() +
                Box({0.14f, 0.05f, 0.7f}, DarkWood).Row(5, {half * 0.4f, 0, 0}).Up(Deck));
}

Shape Portal() {
  const Shape vault = Panel(Archway(1.3f, 1.5f), 0.3f, Masonry).At(0, 0, 0.45f) +
                      Panel(Archway(1.25f, 1.45f), 1.5f, Granite, 0.2f).At(0, 0, -0.2f).Mottled();
  Shape stones;
  // Five stones, from -72 to 72 degrees in steps of 36. They are raised before they are rolled, so
  // they fan out about the arch's centre, which is 0.85 up.
  for (int stone = -2; stone <= 2; ++stone)
    stones += Box({0.2f, 0.24f, 0.36f}, Clay, 0).Up(0.48f).Rolled(stone * 36).At(0, 0.85f, 0.46f);
  // The tunnel is not hollow: a dark decal on the front face, at 0.45 + 0.15 = 0.6, makes the
  // mouth.
  return Taper(1.05f, 0.85f, Deck, Granite, 6).Mottled().At(0, 0, -0.2f) +
         (vault + Decal(Archway(1, 1.35f), Ink).At(0, 0, 0.6f) + stones).Up(Deck);
}

/// Rolling stock runs along x, and heads towards -x.
Shape Wheels(int axles, float radius, float spacing) {
  const Shape wheel = Cylinder(radius, 0.08f, Ink, 10) + Cylinder(radius * 0.6f, 0.1f, Gold, 8);
  // The cylinder is laid on its side and raised by its radius, so the wheels touch y 0, which
  // Describe puts on the rails.
  return wheel.Pitched(90).Row(axles, {spacing, 0, 0}).At(0, radius, 0.26f).MirroredZ();
}

Shape Locomotive() {
  // Laid out about the boiler's own axis and raised by 0.68 below. The funnel's top is then at
  // 0.68 + 0.76 = 1.44, the height at which Describe adds the steam.
  const Shape boiler =
      Rod({-0.7f, 0, 0}, {0.3f, 0, 0}, 0.3f, Livery, 12) + Rod({-0.8f, 0, 0}, {-0.6f, 0, 0}, 0.31f, Ink, 12) +
      Rod({0, 0, 0}, {0.05f, 0, 0}, 0.315f, Gold, 12).Row(2, {0.36f, 0, 0}).At(-0.22f, 0, 0) +
      Ball(0.13f, LampLight, 8).At(-0.82f, 0, 0) + Dome(0.15f, Gold, 8).At(-0.1f, 0.28f, 0) +
      Lathe({{0.1f, 0.25f}, {0.1f, 0.5f}, {0.2f, 0.68f}, {0.16f, 0.76f}}, Ink, 8).At(-0.55f, 0, 0);
  const Shape cab = Box({0.6f, 0.85f, 0.7f}, Livery) + Box({0.32f, 0.28f, 0.73f}, LampLight, 0).Up(0.45f) +
                    Box({0.78f, 0.1f, 0.84f}, Ink, 0.04f).Up(0.85f);
  return Wheels(3, 0.21f, 0.46f) + Box({1.6f, 0.16f, 0.5f}, Ink).Up(0.22f) + boiler.Up(0.68f) +
         cab.At(0.48f, 0.38f, 0) + Panel({{-1.05, 0.05}, {-0.75, 0.05}, {-0.75, 0.36}}, 0.6f, Gold);
}

Shape Coach(Paint paint) {
  // The parts of the body overlap by 0.02 in height, so no slit shows. The window boxes go right
  // through, and stick out by 0.015 on either side.
  return Wheels(2, 0.15f, 0.75f) + Box({1.5f, 0.08f, 0.2f}, Ink).Up(0.2f) +
         Box({1.3f, 0.36f, 0.68f}, paint).Up(0.24f) + Box({1.26f, 0.42f, 0.64f}, Cream, 0).Up(0.58f) +
         Box({0.26f, 0.26f, 0.67f}, Navy, 0).Row(3, {0.38f, 0, 0}).Up(0.66f) +
         Box({1.42f, 0.16f, 0.78f}, paint, 0.07f).Up(0.98f);
}

Shape Chalet() {
  // Built at a handy size and scaled at the end, so the sizes here are nearly twice those in the
  // scene. The turn puts the walls at 0.8 along z and 0.75 along x, where door and windows are
  // set.
  const Shape walls =
      GabledWalls({1.6f, 1.1f, 1.5f}, 0.7f, Cream) + GabledRoof(1.6f, 1.5f, 0.7f, Livery, 2).Up(1.1f);
  return (walls.Turned(90) + Door(0.45f, 0.85f, Teal).At(0, 0.1f, 0.8f) +
          Casement(0.5f, 0.4f).At(0, 0.45f, 0.75f).Turned(90).MirroredX())
      .Scaled(0.52f);
}

Shape Steam() {
  Shape steam;
  for (int puff = 0; puff < 5; ++puff) {
    // Distance grows with the square and height with the root, so the plume climbs steeply and
    // then trails: puff 4 is 1.44 back and 1.39 up. It drifts towards +x, behind the engine, and
    // -z, the inside of the curve.
    steam += Blob(0.2f + 0.08f * puff, White, puff, 0.06f)
                 .At(0.09f * puff * puff, 0.15f + 0.62f * glm::sqrt(1.0f * puff), -0.03f * puff * puff);
  }
  return steam.Smooth(70);
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 5, .difficulty = 4, .isComingSoon = true};
  diorama.lighting = {.elevation = 40, .heading = 185};
  diorama.backdrop = {0x3F9BE8, 0x8CCBF2, 0xD9EFEA, 0xF2F7D9};

  constexpr Vec3 Rails{0, RailTop, 0};
  diorama.Piece("Valley", Medium, Valley());
  // Six spans cover -27 to 117 degrees. The portals, at -34 and 124, stand 7 degrees beyond either
  // end.
  diorama.Piece("Span", Structure, Span(), SpotsFacingOut({}, LineRadius, {-15, 9, 33, 57, 81, 105}));
  diorama.Piece("Portal", Structure, Portal(),
                {SpotAt(Around(LineRadius, 124), 30), SpotAt(Around(LineRadius, -34), 60)});
  // Smaller angles are further ahead, so the engine leads at 30. The next coach is 27 degrees
  // behind, 1.6 along the line, just over the 1.55 that half an engine and half a coach need.
  diorama.Piece("Locomotive", Vehicle, Locomotive() + Steam().At(-0.55f, 1.44f, 0),
                SpotsFacingOut(Rails, LineRadius, {30}));
  diorama.Piece("RedCoach", Vehicle, Coach(Livery), SpotsFacingOut(Rails, LineRadius, {57}));
  diorama.Piece("GreenCoach", Vehicle, Coach(DarkLeaf), SpotsFacingOut(Rails, LineRadius, {83}));
  diorama.Piece("Pine", Tree, Pine(1.9f), SpotsAround({}, 4.7f, {-30, -17, 100, 118, 190, 225, 260}));
  diorama.Piece("Larch", Tree, Pine(1.3f, 0xF2A93E), SpotsAround({}, 4.75f, {17, -44, 84, 205, 245}));
  diorama.Piece("Chalet", House, Chalet(), {{0, 0, 4.45, 20}});
  diorama.Piece("Cloud", Etc, Cumulus(0.55f, 0xCFE0F7), {{-0.3, 6.7, -3.3, 45}, {-3.3, 6.1, -0.3, 45}});
}

const Exhibit exhibit("0068_MountainRailway", Describe);

}  // namespace
}  // namespace kestrapine::content
