/*
 * Builds fairground rides as lists of `SubPiece`, which pair a name and a shape with the spots
 * where it stands. Shapes that occur several times are built once and given several spots. The
 * private helpers supply larger parts, while `Bulb`, `Marquee` and `Pennant` are trimmings shared
 * between rides. Heights are passed on by hand from piece to piece, so changing one part means
 * checking what stands on it.
 */
#include "content/props/Rides.h"

#include "content/props/Furnishings.h"
#include "content/props/Terrain.h"
#include "content/props/Toys.h"

namespace kestrapine::content {
namespace {

constexpr float WheelRadius = 3.6;
// Spokes and hanging points both use this count, so gondolas hang at the ends of spokes. It should
// stay a multiple of the four kinds of gondola to share them out equally.
constexpr int Gondolas = 12;

Spot SpotAt(Vec3 point, float yaw = 0) {
  return {point.x, point.y, point.z, yaw};
}

/// Upright, and centred on the origin.
Shape WheelRim() {
  const Shape spoke = Rod({0, 0, 0}, {0, 0, WheelRadius}, 0.035, 0xC8B8F0, 3) +
                      Bulb(Glow(0x7DF3FF)).At(0, 0, 2.65) + Bulb().At(0, 0, 1.3);
  // Laid out flat, since `Ring` repeats around the vertical axis, and only then stood upright.
  // With 24 bulbs on the rim, every second one is at a spoke.
  return (Torus(WheelRadius, 0.08, White, 24, 3) + Torus(2, 0.06, Glow(0xFF6FB5), Gondolas, 3) +
          spoke.Ring(Gondolas) + Bulb().Scaled(1.35).At(0, 0, WheelRadius + 0.08).Ring(Gondolas * 2))
      .Pitched(90);
}

/// Hangs from the origin.
Shape Gondola(Paint paint, const Shape& roof) {
  // The bar is 0.52 long to either side because `BigWheel` puts the two rims at 0.5. The cabin is
  // dropped before it is stretched, so its floor ends at -0.88 * 1.3 = -1.144.
  return Rod({0, 0, -0.52}, {0, 0, 0.52}, 0.035, White, 3) +
         (Lathe({{0.22, 0}, {0.38, 0.14}, {0.38, 0.36}}, paint, 6) +
          Cylinder(0.28, 0.26, LampLight, 6, 0).Up(0.36) + roof.Up(0.62))
             .Up(-0.88)
             .Scaled(1.12, 1.3, 1.12);
}

Shape RoundDeck(float radius, Paint side, Paint even, Paint odd) {
  // The top is a shallow cone rising from 0.2 at the edge to 0.23 in the middle, which is why
  // riders stand at 0.21 and a central piece can start a little higher.
  return Cylinder(radius, 0.2, side, 16, 0) + Cone(radius - 0.1, 0.03, even, 16).Gored(odd, 16).Up(0.2) +
         Bulb().At(0, 0.11, radius).Ring(16);
}

Shape SpiralSlide() {
  constexpr int Steps = 30;
  std::vector<Path> sections;
  Shape lights;
  for (int step = 0; step <= Steps; ++step) {
    // Thirty steps of 30 degrees make two and a half turns, from 0.06 up to 3.36. `inner` shrinks
    // from 0.74 to 0.47 to follow the taper of the tower in `HelterSkelter`, staying about 0.075
    // inside its wall so that no gap opens.
    const float angle = 80 + step * 30, height = 0.06 + step * 0.11, inner = 0.74 - step * 0.009;
    const auto point = [&](float out, float up) {
      return Around(inner + out, angle) + AxisUp * (height + up);
    };
    // Points keep the same order in successive sections: underside, outer lip, then the trough
    // back to the tower.
    sections.push_back(
        {point(0, -0.06), point(0.44, -0.04), point(0.5, 0.22), point(0.38, 0.05), point(0, 0.05)});
    if (step % 2 == 0) lights += Bulb().At(point(0.5, 0.27));
  }
  return Loft(sections, Gold) + lights;
}

}  // namespace

Shape Bulb(Paint paint) {
  constexpr float Radius = 0.085;
  return Lathe({{0, -Radius}, {Radius, 0}, {0, Radius}}, paint, 4);
}

Shape Marquee(float radius, float height, Paint even, Paint odd, int gores) {
  // The tent has `gores` flat sides. `half` is half the length of a side and `reach` the distance
  // to its middle: 8 gores at radius 1 give 0.383 and 0.924.
  const float halfGore = 180.0f / gores;
  const float half = radius * glm::sin(glm::radians(halfGore)),
              reach = radius * glm::cos(glm::radians(halfGore));
  const Shape flap = Decal({{-half, 0}, {half, 0}, {half, -0.14}, {0, -0.27}, {-half, -0.14}}, odd);
  const Shape hem =
      (flap + flap.Scaled(1, 1, -1)).At(0, 0, reach).Turned(halfGore) + Bulb().At(0, 0.02, radius + 0.02);
  return Lathe({{radius, 0}, {radius * 0.45, height * 0.42}, {0, height}}, even, gores).Gored(odd, gores) +
         hem.Ring(gores);
}

Shape Pennant(float height, Paint paint) {
  return Cylinder(0.025, height, White, 3) +
         Panel({{0, -0.3}, {-0.5, -0.15}, {0, 0}}, 0.03, paint).Turned(20).Up(height);
}

std::vector<SubPiece> BigWheel(float yaw) {
  constexpr float Hub = 5.7;
  // Unit directions of the turned wheel: `front` along the axle, `across` in the plane of the rim.
  // The shapes are turned by `yaw` themselves, so their spots keep a yaw of 0; setting both would
  // turn them twice.
  const Vec3 front = Around(1, yaw), across = Around(1, yaw + 90), middle = AxisUp * Hub;
  const auto pair = [&](Vec3 between, float reach) {
    return Spots{SpotAt(between + front * reach), SpotAt(between - front * reach)};
  };
  const Shape platform = Box({4.2, 0.3, 2}, Blue) + Box({1.5, 0.8, 1.2}, Cream) +
                         Stairs(4, {0.9, 0.195, 0.22}, Scarlet).At(0, 0, 1.48) +
                         Bulb().Row(9, {0.47, 0, 0}).At(0, 0.2, 1.02).MirroredZ();
  const Shape legs =
      Beam({1.75, 0.25, 0}, {0, Hub, 0}, 0.12, 0.2, Teal).MirroredX() + Box({2.1, 0.13, 0.09}, Teal).Up(2.3);
  const Shape star = Panel(Star(0.8, 0.4), 0.1, Scarlet) + Panel(Star(0.56, 0.27), 0.16, Glow(0xFFD24A));
  std::vector<SubPiece> wheel{{"Platform", platform.Turned(yaw)},
                              {"Legs", legs.Turned(yaw), pair(Vec3(0), 0.75)},
                              {"Axle", Rod(front * -0.85f, front * 0.85f, 0.3, Gold, 8), {SpotAt(middle)}},
                              {"Rim", WheelRim().Turned(yaw), pair(middle, 0.5)},
                              {"Star", star.Turned(yaw), pair(middle, 0.92)}};
  // Their roofs differ, so that they can be told apart while they are grey.
  const std::vector<std::pair<std::string, Shape>> gondolas{
      {"RedGondola", Gondola(Scarlet, Cone(0.44, 0.3, Scarlet, 6))},
      {"GoldGondola", Gondola(Gold, Dome(0.38, Gold, 8).Scaled(1, 0.8, 1).Smooth())},
      {"TealGondola", Gondola(Teal, Box({0.8, 0.1, 0.72}, Teal) + Cylinder(0.04, 0.28, White, 4))},
      {"VioletGondola",
       Gondola(Orchid, Slab(Star(0.44, 0.24), 0.08, Orchid) + Cone(0.14, 0.3, White, 5).Up(0.02))}};
  // With the hub at 5.7 the lowest hook is at 2.1 and that gondola's floor at about 0.96, clear of
  // the platform's 0.8.
  const Path hooks = Arc(WheelRadius, 0, 360, Gondolas);
  for (std::size_t kind = 0; kind < gondolas.size(); ++kind) {
    Spots spots;
    // Deals the hooks out in turn: kind 1 gets 1, 5 and 9, so neighbours differ.
    for (std::size_t hook = kind; hook < Gondolas; hook += gondolas.size()) {
      // Maps the arc's x and y onto the turned wheel. Only the hooks go round; the gondolas stay
      // level.
      spots.push_back(SpotAt(middle + across * hooks[hook].x + AxisUp * hooks[hook].y));
    }
    wheel.push_back({gondolas[kind].first, gondolas[kind].second.Turned(yaw), spots});
  }
  return wheel;
}

std::vector<SubPiece> Carousel() {
  constexpr float Deck = 0.21, Ceiling = 2.5;
  const auto mount = [](Paint coat, Paint mane, float lift) {
    // The pole always spans deck to ceiling, and `lift` raises just the pony on it.
    return Cylinder(0.025, Ceiling - Deck, Gold, 4) + Pony(coat, mane, Scarlet).Scaled(1.05).Up(lift);
  };
  const auto everyThird = [](float first) {
    Spots spots;
    for (float angle : {first, first + 120, first + 240})
      spots.push_back(SpotAt(Around(1.35, angle) + AxisUp * Deck, angle));
    return spots;
  };
  const Shape column = Cylinder(0.45, Ceiling - Deck, LampLight, 8, 0).Gored(Glow(0xFF9A5C), 8) +
                       Taper(0.62, 0.48, 0.4, Teal, 8);
  return {{"Deck", RoundDeck(1.85, Scarlet, Teal, Teal.Shaded(0.8))},
          {"Column", column, {{0, Deck, 0}}},
          {"WhitePony", mount(White, Orchid, 0.12), everyThird(15)},
          {"GoldPony", mount(0xFFB85C, White, 0.32), everyThird(75)},
          {"Canopy", Marquee(1.85, 1.15, White, 0xFF6FA5, 16), {{0, Ceiling, 0}}},
          {"Crown", Ball(0.2, Glow(0xFFD24A), 6) + Pennant(0.7, Teal), {{0, Ceiling + 1.1, 0}}}};
}

std::vector<SubPiece> HelterSkelter() {
  const Shape cabin = Cylinder(0.78, 0.12, Scarlet, 8) + Cylinder(0.42, 0.75, LampLight, 8, 0) +
                      Cylinder(0.04, 0.75, White, 3).At(0, 0, 0.62).Ring(8);
  return {{"Tower", Taper(0.82, 0.52, 3.7, White, 12).Gored(Blue, 12)},
          {"Slide", SpiralSlide()},
          {"Cabin", cabin, {{0, 3.7, 0}}},
          {"Spire", Marquee(0.8, 1, White, Scarlet, 8) + Pennant(1.5, Gold), {{0, 4.45, 0}}}};
}

std::vector<SubPiece> Teacups() {
  const auto cup = [](Paint paint) {
    return Lathe({{0.16, 0}, {0.32, 0.18}, {0.35, 0.4}, {0.29, 0.4}, {0.2, 0.16}}, paint, 8)
               .Capped(White, 0.9) +
           Tube(Arc(0.12, -90, 90, 3), 0.035, White, 3).At(0.32, 0.24, 0).Turned(45);
  };
  return {{"Turntable", RoundDeck(1.3, Orchid, White, 0x8FE0E0)},
          {"Teapot", Teapot(White).Scaled(2.1, 3, 2.1).Turned(45), {{0, 0.24, 0}}},
          {"RedCup", cup(Scarlet), {{0.85, 0.21, 0}, {-0.85, 0.21, 0}}},
          {"BlueCup", cup(Blue).Scaled(0.85, 1.35, 0.85), {{0, 0.21, 0.85}, {0, 0.21, -0.85}}}};
}

}  // namespace kestrapine::content
