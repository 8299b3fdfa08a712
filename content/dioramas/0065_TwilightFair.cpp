// The sun has gone and the fair lights up. The little train is leaving, and the fireworks are about to begin.

#include "content/kit/Exhibit.h"
#include "content/props/Buildings.h"
#include "content/props/Nature.h"
#include "content/props/Rides.h"
#include "content/props/Street.h"
#include "content/props/Toys.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Builds a round evening fairground out of low-poly parts and hands it to the diorama kit. The
// small builders return one Shape, or a list of SubPieces whose heights are chosen to stack;
// AddRides, AddStalls and AddCrowd then give them categories and spots. Placement runs mostly
// through Seen, Circling and OnTrack, which share the 45-degree front direction, so a spot is
// written as the viewer sees it and not in world x and z. Describe sets the light, adds the
// ground, then calls the three groups with tab breaks between them.
constexpr Paint Lawn = 0x3F9C7C;
constexpr Paint Paving = 0x7D68A8;
constexpr Paint Lamplight = 0xFFD09A;
constexpr float GroundRadius = 7.3;
constexpr float TrackRadius = 6.6;
constexpr float RailTop = 0.06;
// Bearing of the front, counted from +z towards +x. As a yaw it turns a piece's +z side to the
// first view.
constexpr float FacingCamera = 45;

/// A spot as the first view sees it: so far to the right of the middle, and so far in front of it.
Spot Seen(float right, float front, float yaw = 0) {
  // Works out to x = 0.707 * (front - right) and z = 0.707 * (front + right), so Seen(0, 4.4) is
  // about (3.11, 0, 3.11).
  const Vec3 point = Around(right, -45) + Around(front, 45);
  return {point.x, 0, point.z, yaw};
}

/// Spots on a circle round the middle, the angles counted from the front to the left.
Spots Circling(float radius, const std::vector<float>& angles) {
  Spots spots;
  for (float angle : angles) {
    const Vec3 point = Around(radius, FacingCamera + angle);
    spots.push_back({point.x, 0, point.z});
  }
  return spots;
}

// The yaw equals the bearing, so a vehicle's +z side points away from the middle and its +x side
// along the track, towards larger angles. The engine therefore has the largest angle and the
// carriages count down behind it.
Spot OnTrack(float angle) {
  const Vec3 point = Around(TrackRadius, FacingCamera + angle);
  return {point.x, RailTop, point.z, FacingCamera + angle};
}

/// The ground is a circus drum.
Shape Showground() {
  std::vector<Vec2> rings{{GroundRadius, -0.15}, {GroundRadius - 0.08, 0}};
  // A flat disc needs none of these inner rings for its outline; they split it into faces small
  // enough to take the mottling and the pools of light. Radius 0 comes last and closes the centre.
  for (int ring = 7; ring >= 0; --ring) rings.emplace_back(ring * 0.85, 0);
  Shape top = Lathe(rings, Paving, 32).Mottled(0.05);
  // These pools are placed by hand near the carousel, the stalls, the middle and the front. Moving
  // a ride does not move its pool.
  for (Spot lamp : {Seen(-3, 1.7), Seen(3.6, 2.6), Seen(0, -1.8), Seen(0, 4.4)})
    top = top.LitBy({lamp.x, 0, lamp.z}, 3.6, Lamplight);
  // The limit 5.95 is the outermost inner ring, 7 * 0.85, so the change from paving to lawn falls
  // on an edge of the lathe. Change the ring spacing and this number together.
  top = top.Painted(Lawn, [](Vec3 at, Vec3) { return glm::length(at) > 5.95; });
  // The drum has 32 sides of 11.25 degrees, so half a step, 5.625, brings the triangle to the
  // middle of a side. There the wall is 7.17 * cos(5.625) = 7.136 from the centre, just inside the
  // decal at 7.14.
  const Shape zigzag = Decal({{-0.69, 0}, {0.69, 0}, {0, -0.8}}, Cream).At(0, -0.15, 7.14).Turned(5.625);
  // The wall runs from -1 up to -0.15, where the bevel of the top begins, and the gold base fills
  // -1.16 to -1.
  const Shape drum = Cylinder(7.17, 0.85, Scarlet, 32, 0).Up(-1) + zigzag.Ring(32) +
                     Bulb().Scaled(1.2).At(0, -0.72, 7.2).Ring(32) +
                     Cylinder(GroundRadius, 0.16, Gold, 32, 0).Up(-1.16);
  // The tube reaches 0.03 + 0.035 = 0.065, slightly above RailTop, so wheels set at RailTop touch
  // the rails without a gap.
  const auto rail = [](float radius) { return Torus(radius, 0.035, Steel, 32, 3).Up(0.03); };
  const Shape sleepers = Patch(Oblong(0.16, 0.7), DarkWood).At(0, 0.012, TrackRadius - 0.38).Ring(64);
  return top + drum + sleepers + rail(TrackRadius - 0.23) + rail(TrackRadius + 0.25);
}

std::vector<SubPiece> BigTop() {
  // The lit inner panel is 0.06 thicker than the gold one and so stands out 0.03 on both faces; at
  // equal thickness the two would share a plane and flicker. Being the same front and back, one
  // curtain serves both doorways.
  const Shape curtain = Panel({{-0.55, 0}, {0.55, 0}, {0, 1.15}}, 0.3, Gold) +
                        Panel({{-0.38, 0}, {0.38, 0}, {0, 0.92}}, 0.36, LampLight);
  // The roof starts at the canvas height, 1.9, and the pennant's ball at 3.55 covers the roof's
  // tip near 1.9 + 1.7 = 3.6.
  return {{"Canvas", Taper(1.55, 1.48, 1.9, Cream, 16).Gored(Scarlet, 16)},
          {"Doorway", curtain.Scaled(1, 1.3, 1).Turned(90), {{1.45, 0, 0}, {-1.45, 0, 0}}},
          {"Roof", Marquee(1.7, 1.7, Cream, Scarlet, 16), {{0, 1.9, 0}}},
          {"Pennant", Ball(0.14, Gold, 6) + Pennant(0.75, Gold), {{0, 3.55, 0}}}};
}

std::vector<SubPiece> Stall() {
  const Shape backboard =
      Box({1.16, 0.95, 0.04}, Glow(0xF59A4C)) + Decal(Star(0.3, 0.14), Scarlet).At(0, 0.42, 0.02).Ring(2);
  // One slope with its bulbs is built and then mirrored. The bulbs hang at 1.62 - 0.16 = 1.46,
  // which is also where the posts end, 0.5 + 0.96.
  const Shape roof =
      (Awning(1.45, 0.5, Teal, White, 5) + Bulb().Row(4, {0.29, 0, 0}).At(0, -0.16, 0.53)).MirroredZ();
  const auto sweet = [](Paint paint) {
    return Taper(0.03, 0.08, 0.16, Gold, 5) + Blob(0.12, paint, 0, 0, 0).Up(0.22);
  };
  // The counter and its white top add up to 0.5, the height at which the posts, backboard and
  // sweets start. A change to the counter has to be carried into those spots.
  return {{"Counter", Box({1.22, 0.45, 0.72}, Orchid, 0) + Box({1.36, 0.05, 0.9}, White).Up(0.45) +
                          Decal(Star(0.15, 0.07), Gold).Row(3, {0.38, 0, 0}).At(0, 0.22, 0.36)},
          {"Post",
           Box({0.07, 0.96, 0.07}, White),
           {{0.62, 0.5, 0.37}, {-0.62, 0.5, 0.37}, {0.62, 0.5, -0.37}, {-0.62, 0.5, -0.37}}},
          {"Backboard", backboard, {{0, 0.5, -0.37}}},
          {"Candyfloss", sweet(Pink), {{0.36, 0.5, 0.28}, {-0.36, 0.5, 0.28}}},
          {"IceCream", sweet(0x8FE0F0), {{0, 0.5, 0.28}}},
          {"Roof", roof, {{0, 1.62, 0}}}};
}

std::vector<SubPiece> Gateway() {
  // The arch is drawn along x and turned by 45 degrees later, which takes its feet from (0.8, 0)
  // to (0.566, -0.566) and the opposite point. The post spots hold those results as literals, so a
  // new radius needs new spots.
  Shape arch = Tube(Arc(0.8, 0, 180, 8), 0.11, Teal, 4);
  for (Vec3 point : Arc(0.97, 10, 170, 7)) arch += Bulb().At(point);
  const Shape post =
      Cylinder(0.14, 0.95, White, 8, 0).Gored(Scarlet, 8) + Cylinder(0.19, 0.1, Gold, 8).Up(0.95);
  return {{"Post", post, {{0.566, 0, -0.566}, {-0.566, 0, 0.566}}},
          {"Arch", arch.Turned(FacingCamera), {{0, 1, 0}}},
          {"Star", Panel(Star(0.3, 0.14), 0.26, Glow(0xFFD24A)).Turned(FacingCamera), {{0, 1.95, 0}}}};
}

Shape TicketBooth() {
  // Every Up is the sum of the heights below it: 0.5, then 0.55, then 0.55 + 0.6 = 1.15 for the
  // roof.
  return Cylinder(0.42, 0.5, Blue, 8, 0) + Cylinder(0.48, 0.05, White, 8).Up(0.5) +
         Cylinder(0.34, 0.6, LampLight, 8, 0).Up(0.55) + Marquee(0.52, 0.5, White, Blue, 8).Up(1.15);
}

Shape HighStriker() {
  // Row spreads its copies evenly about the origin, so the five bulbs run from 1.15 - 0.68 = 0.47
  // to 1.83, within the 2.1 high column.
  return Box({0.55, 0.15, 0.75}, Scarlet, 0).At(0, 0, 0.2) + Cylinder(0.15, 0.1, Gold, 6).At(0, 0.15, 0.35) +
         Box({0.26, 2.1, 0.1}, Gold).FadedUp(Scarlet) + Bulb().Row(5, {0, 0.34, 0}).At(0, 1.15, 0.06) +
         Ball(0.22, Glow(0xFFD24A), 6).Up(2.25);
}

Shape PopcornCart() {
  // The pitched cylinder is 0.55 long against a body depth of 0.45, so its two ends show as a
  // wheel on either side. The four-sided cone is turned by 45 degrees before it is squashed in z:
  // that lines its edges up with the case first, whereas squashing first would skew it along a
  // diagonal.
  return Box({0.7, 0.4, 0.45}, Scarlet, 0).Up(0.15) +
         Cylinder(0.2, 0.55, White, 8, 0).Pitched(90).At(0, 0.2, -0.275) +
         Box({0.56, 0.42, 0.36}, Glow(0xFFE9A8), 0).Up(0.55) +
         Box({0.08, 0.16, 0.08}, Iron).At(0.3, 0, 0).MirroredX() +
         Cone(0.58, 0.28, Scarlet, 4).Turned(45).Scaled(1, 1, 0.75).Up(0.97);
}

std::vector<SubPiece> ShowWagon() {
  // The window boxes are 0.94 deep in a 0.9 deep body, so each pokes out 0.02 front and back and
  // gives both sides a window.
  const Shape body =
      Box({1.5, 0.7, 0.9}, Gold) + Box({0.3, 0.28, 0.94}, LampLight, 0).Row(2, {0.6, 0, 0}).Up(0.3);
  // The body rests at axle height, 0.28, and ends at 0.98, where the roof begins. The arch profile
  // is extruded along z, hence the turn by 90 degrees to run it along the wagon.
  return {{"Body", body, {{0, 0.28, 0}}},
          {"Wheel",
           SpokedWheel(0.28, Scarlet, White),
           {{0.48, 0.28, 0.5}, {-0.48, 0.28, 0.5}, {0.48, 0.28, -0.5}, {-0.48, 0.28, -0.5}}},
          {"Roof", Panel(Archway(1.04, 0.6), 1.66, Teal).Turned(90).Scaled(1, 0.55, 1), {{0, 0.98, 0}}}};
}

std::vector<SubPiece> CoconutShy() {
  // Turning the star by 180 degrees after its offset moves it to the rear face of the screen,
  // behind the coconuts.
  const Shape screen = Box({1.5, 1.35, 0.1}, Navy) +
                       Awning(1.6, 0.25, Gold, Scarlet, 7).Up(1.42).MirroredZ() +
                       Bulb().Row(5, {0.34, 0, 0}).Up(1.52) +
                       Decal(Star(0.36, 0.17), Glow(0xFFD24A)).At(0, 0.65, 0.05).Turned(180);
  const Shape coconut = Taper(0.03, 0.07, 0.5, White, 4) + Ball(0.13, Clay, 6).Up(0.6);
  return {
      {"Mat", Box({1.6, 0.06, 0.9}, Teal)},
      {"Screen", screen, {{0, 0.06, -0.35}}},
      {"Coconut", coconut, {{-0.54, 0.06, 0.1}, {-0.18, 0.06, 0.2}, {0.18, 0.06, 0.1}, {0.54, 0.06, 0.2}}}};
}

/// A figure of few triangles for the crowd, 0.9 high.
Shape Visitor(Paint clothes, Paint hair, Paint skin = 0xF7C9A3) {
  // Holds one leg, one arm and one eye; the mirroring in the return adds the others. The hand ends
  // at (0.23, 0.3, 0.04), which AddCrowd relies on for the child's balloon.
  const Shape side = Cylinder(0.055, 0.2, Navy, 3, 0).At(0.07, 0, 0) +
                     Rod({0.08, 0.5, 0}, {0.23, 0.3, 0.04}, 0.045, clothes, 3) +
                     Decal(Oval(0.045, 0.065, 4), Ink).Turned(22).At(0.062, 0.68, 0.15);
  // The hair is slightly larger than the head, 0.205 against 0.18, and tips back 35 degrees to
  // leave the face clear.
  return Taper(0.19, 0.1, 0.38, clothes, 6).Up(0.17).Smooth(70) + Egg(Vec3(0.18), skin, 8).Up(0.69) +
         Dome(0.205, hair, 8).Smooth(70).Pitched(-35).Up(0.69) + side.MirroredX();
}

Shape Balloons() {
  return Cylinder(0.12, 0.14, Iron, 6, 0) + Balloon({0.22, 1.35, 0}, 0.2, Scarlet) +
         Balloon({-0.18, 1.3, 0.16}, 0.2, Gold) + Balloon({-0.04, 1.65, -0.1}, 0.2, 0x5FD0F0);
}

Shape Elephant() {
  constexpr Paint Hide = 0xA9B4DC;
  // MirroredZ applies to the leg alone, giving a front and a hind one; mirroring the whole side in
  // x then makes four legs, two ears and two eyes.
  const Shape side = Egg({0.2, 0.24, 0.05}, Pink, 6).At(0.34, 0.82, 0.3) +
                     Ball(0.035, Ink, 4).At(0.13, 0.88, 0.61) +
                     Cylinder(0.12, 0.4, Hide, 5, 0).At(0.17, 0, 0.2).MirroredZ();
  // The ball's centre is 0.15 above the trunk's tip and its radius is 0.17, so it rests on the
  // trunk without a gap.
  return Egg({0.35, 0.33, 0.45}, Hide, 8).Up(0.55) + Egg(Vec3(0.27), Hide, 8).At(0, 0.8, 0.4) +
         side.MirroredX() +
         Horn({{0, 0.75, 0.58}, {0, 0.72, 0.82}, {0, 0.9, 0.95}, {0, 1.15, 0.9}}, 0.1, 0.05, Hide, 5) +
         Cone(0.13, 0.28, Scarlet, 6).At(0, 1.03, 0.4) +
         Ball(0.17, Gold, 6).Gored(Scarlet, 6).At(0, 1.3, 0.9);
}

Shape HotAirBalloon() {
  // The ropes rise to 0.6, past the envelope's mouth at 0.55, and the bulb glows just below that
  // mouth.
  return Lathe({{0.16, 0.55}, {0.66, 1.15}, {0.74, 1.55}, {0.5, 1.98}, {0, 2.15}}, Gold, 12)
             .Gored(Scarlet, 12) +
         Taper(0.15, 0.2, 0.22, Wood, 6) + Rod({0, 0.2, 0.17}, {0, 0.6, 0.17}, 0.015, Cream, 3).Ring(3) +
         Bulb().Up(0.45);
}

void AddRides(Diorama& diorama) {
  // Scaling comes last, so the lift of the foliage grows with the trunk and they stay joined at
  // any height.
  const auto tree = [](float height, Paint leaves) {
    return (Taper(0.06, 0.04, 0.5, DarkWood, 4) + Foliage(0.3, leaves).Scaled(1, 1.3, 1).Up(0.68))
        .Scaled(height);
  };
  const Shape barrier =
      Box({0.06, 0.38, 0.06}, White).Row(2, {0.7, 0, 0}) + Box({0.8, 0.12, 0.04}, Scarlet).Up(0.22);
  // Set takes a list of SubPieces, Piece a single Shape; both take a list of spots.
  diorama.Set("BigWheel", Structure, BigWheel(25), {Seen(0.1, -3.5)});
  diorama.Set("HelterSkelter", Structure, HelterSkelter(), {Seen(-4.6, -1.4)});
  diorama.Set("BigTop", House, BigTop(), {Seen(4.1, -1.6)});
  diorama.Set("ShowWagon", Vehicle, ShowWagon(), {Seen(-2.1, -5)});
  diorama.Piece("LimeTree", Tree, tree(2, 0x4FB58A), {Seen(-3.8, -4.2), Seen(4, -4.1), Seen(0.3, -5.6)});
  diorama.Piece("Shrub", Plant, Blob(0.3, 0x58C08A, 1, 0.1, 0).Scaled(1, 0.9, 1).Grounded(),
                Circling(5.75, {-175, -128, -92, 88, 122, 130, 72, -38, 40}));
  // At 7.08 the flowers stand between the outer rail at 6.85 and the rim at 7.22. Their angles
  // skip -17 to -52.6, where the train stands.
  diorama.Piece("Marigolds", Flower,
                Blob(0.2, Leaf, 0, 0.1, 0).Up(0.12) + Blob(0.1, Gold, 0, 0, 0).At(0, 0.25, 0.1).Ring(3),
                Circling(7.08, {0, 12, 24, 36, 48, 60, -66}));
  diorama.Piece("Barrier", Wall, barrier, {Seen(-1.9, 5.6, 65), Seen(-2.7, 5.25, 65)});
  // Gold and the taller teal flags alternate in steps of 20 degrees from 80 to 280, round the
  // back, which leaves the front open.
  diorama.Piece("GoldFlag", ExteriorDeco, Pennant(1.1, Gold), Circling(7.1, {80, 120, 160, 200, 240, 280}));
  diorama.Piece("TealFlag", ExteriorDeco, Pennant(1.9, Teal), Circling(7.1, {100, 140, 180, 220, 260}));
}

void AddStalls(Diorama& diorama) {
  const Shape lamp = Taper(0.07, 0.03, 1.3, Navy, 4) + Ball(0.16, BulbLight, 6).Up(1.4);
  diorama.Set("Stall", Food, Stall(), {Seen(4.85, 1.1), Seen(3.7, 2.25)});
  diorama.Set("Teacups", Structure, Teacups(), {Seen(1.9, 4.2)});
  diorama.Set("Gateway", Structure, Gateway(), {Seen(-0.5, 5.7)});
  diorama.Set("CoconutShy", Toy, CoconutShy(), {Seen(1.9, 0.75)});
  diorama.Piece("TicketBooth", House, TicketBooth(), {Seen(-1, -1.1)});
  diorama.Piece("HighStriker", Toy, HighStriker(), {Seen(1.85, -1.6, FacingCamera)});
  diorama.Piece("PopcornCart", Food, PopcornCart(), {Seen(-2.1, 4.6, 60), Seen(1.9, -5.4, 60)});
  diorama.Piece("GlobeLamp", LightObject, lamp, Circling(5.95, {-160, -138, -84, -52, 48, 80, 134, 175}));
  // Neighbouring carriages are 8.7 degrees apart, which is 6.6 * 0.152 = 1.0 along the track. A
  // new TrackRadius changes these gaps.
  diorama.Piece("Engine", Vehicle, ToyEngine(Teal, Scarlet).Scaled(1.15), {OnTrack(-17)});
  diorama.Piece("RedCarriage", Vehicle,
                ToyCarriage(Scarlet) + Visitor(Gold, Ink).Scaled(0.8).Turned(40).Up(0.2), {OnTrack(-26.5)});
  diorama.Piece("GoldCarriage", Vehicle,
                ToyCarriage(Gold) + Balloon({0, 0.8, 0}, 0.16, Teal).At(-0.36, 0.44, 0) +
                    Visitor(Blue, Clay).Scaled(0.8).Turned(40).Up(0.2),
                {OnTrack(-35.2)});
  diorama.Piece("BlueCarriage", Vehicle, ToyCarriage(Blue), {OnTrack(-43.9)});
  diorama.Piece("VioletCarriage", Vehicle,
                ToyCarriage(Orchid) + Pennant(0.8, Gold).At(-0.38, 0.44, 0) +
                    Visitor(White, Gold).Scaled(0.8).Turned(70).Up(0.2),
                {OnTrack(-52.6)});
}

void AddCrowd(Diorama& diorama) {
  // The figure is scaled before the balloon is added, so the balloon keeps its own size. Its
  // anchor is the scaled hand: 0.75 * (0.23, 0.3, 0.04) is about (0.17, 0.22, 0.03).
  const Shape child =
      Visitor(Gold, Clay).Scaled(0.75) + Balloon({0.08, 0.85, 0}, 0.16, Scarlet).At(0.17, 0.22, 0.03);
  const Shape ringmaster =
      Visitor(Scarlet, Ink) + Lathe({{0.24, 0}, {0.14, 0.03}, {0.16, 0.28}}, Ink, 6).Up(0.82);
  const Shape father =
      Visitor(Blue, DarkWood) + Lathe({{0.3, 0}, {0.17, 0.04}, {0.14, 0.15}}, Cream, 8).Up(0.81);
  const Shape mother = Visitor(0xFF6FA5, Gold) + Egg(Vec3(0.11), Gold, 6).At(0, 0.93, -0.06);
  const Shape sweetheart =
      Visitor(White, Ink, 0xB97A50) + Egg(Vec3(0.1), Ink, 6).At(0.2, 0.83, -0.04).MirroredX();
  const Shape stroller = Visitor(Teal, Ink, 0xD9A070) + Cone(0.12, 0.32, Gold, 6).Up(0.85);
  diorama.Set("Carousel", Structure, Carousel(), {Seen(-3.1, 1.9)});
  diorama.Piece("Ringmaster", Man, ringmaster.Scaled(1.15), {Seen(0.75, 2.3, 50)});
  diorama.Piece("Father", Man, father,
                {Seen(-0.75, 3.1, 60), Seen(0.2, -1.2, 60), Seen(4.7, 3.1, 60), Seen(-5.3, 0.5, 60)});
  diorama.Piece("Mother", Woman, mother, {Seen(0.1, 3.3, 20), Seen(0.6, -0.5, 20), Seen(5.3, 2.2, 20)});
  diorama.Piece("Sweetheart", Woman, sweetheart,
                {Seen(2.4, 2.2, 75), Seen(-3.3, 4.4, 75), Seen(3.8, 3.7, 75)});
  // A yaw of 215 is nearly opposite to 45, so these figures walk away from the first view.
  diorama.Piece("Stroller", Man, stroller, {Seen(-1, -5.7, 215), Seen(2.8, -5, 215), Seen(-2.4, -0.8, 215)});
  diorama.Piece("Child", Woman, child,
                {Seen(3.3, 0.6, FacingCamera), Seen(-0.5, 5.2, FacingCamera), Seen(1.6, 2.3, FacingCamera)});
  diorama.Piece("Balloons", Toy, Balloons(), {Seen(-4.4, 3.8)});
  diorama.Piece("PrizeBear", Toy, TeddyBear(0xF0A85C, Teal).Scaled(0.75), {Seen(3.5, 4.6, FacingCamera)});
  diorama.Piece("CircusDrum", ExteriorDeco, Taper(0.25, 0.2, 0.3, Blue, 8).Gored(Gold, 8),
                {Seen(5.6, 0), Seen(1, 5.7), Seen(-1.9, -0.4), Seen(-3.9, -3.2)});
}

ParticleSettings Firework(Paint paint) {
  // Designated initialisers must keep the order in which the struct declares its fields; fields
  // left out take their defaults. A rate of 45 with a lifetime of 1.6 keeps about 72 sparks in the
  // air.
  return {.shape = ParticleShape::Sparkle,
          .colors = {paint.color, White.color},
          .rate = 45,
          .lifetime = 1.6,
          .spread = 2.4,
          .gravity = 0.03,
          .drag = 0.9,
          .size = 0.4,
          .growth = 0.6};
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 4, .difficulty = 5};
  diorama.lighting = {.elevation = 38,
                      .heading = 195,
                      .sun = 0xFFD4B8,
                      .intensity = 0.7,
                      .sky = 0x9C9ACB,
                      .horizon = 0xAE98B8,
                      .ground = 0xD09A78};
  diorama.backdrop = {0x14285E, 0x3D3F8F, 0xC25C8E, 0xFFA56B};
  diorama.postProcess = {
      .exposure = 1.05, .saturation = 1.08, .vignette = 0.15, .bloom = 0.55, .bloomThreshold = 0.96};

  diorama.Piece("Showground", Medium, Showground());
  AddRides(diorama);
  diorama.TabBreak();
  AddStalls(diorama);
  diorama.TabBreak();
  AddCrowd(diorama);

  // Replaces the height and drops the yaw, which neither Seen nor the callers below set here.
  const auto aloft = [](Spot spot, float height) { return Spot{spot.x, height, spot.z}; };
  diorama.Special("Elephant", Animal, Grade::SpecialGem_S, Elephant().Scaled(1.3), Seen(-0.3, 1.1, 15));
  diorama.Special("HotAirBalloon", Vehicle, Grade::SpecialGem_L, HotAirBalloon(), aloft(Seen(5.7, -1.5), 6));
  diorama.Effect("Fireworks", {Firework(Gold)}, aloft(Seen(-5, -3), 9));
  // At 0.7 a second for 4 seconds the pieces sink 2.8 from a height of 3.5, so they fade out above
  // the ground.
  diorama.Effect("Confetti",
                 {{.shape = ParticleShape::Confetti,
                   .colors = {Gold.color, Pink.color, Teal.color},
                   .rate = 12,
                   .lifetime = 4,
                   .area = {4, 0.5, 4},
                   .velocity = {0, -0.7, 0},
                   .sway = 0.3,
                   .size = 0.13,
                   .spin = 220}},
                 aloft(Seen(0, 2), 3.5));
}

// Describe has internal linkage, so this object's constructor, run during static initialisation,
// is what passes it on.
const Exhibit exhibit("0065_TwilightFair", Describe);

}  // namespace
}  // namespace kestrapine::content
