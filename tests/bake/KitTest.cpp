/*
 * Tests the modelling kit at three levels: single shapes by their signed volume, a whole diorama
 * by the node names that bake::Assemble gives it, and an assembled model by what bake::FindFlicker
 * reports about colours in one plane.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "bake/dioramas/Assembler.h"
#include "bake/dioramas/ModelChecks.h"

namespace kestrapine::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Paint Red = 0xFF0000;
constexpr Paint Green = 0x00FF00;

/// Right only for a closed shape whose faces all point outward. Measured from far off, so that a hole shows.
float VolumeOf(const Shape& shape) {
  const Shape moved = shape.At(3, 5, 7);
  float volume = 0;
  // Each face spans a tetrahedron with the origin, counted as negative when the face looks towards
  // the origin, so the part outside the shape cancels out. An inside-out box would give -6 in
  // place of 6.
  for (const Face& face : moved.Faces()) {
    const auto& [a, b, c] = face.corners;
    volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
  }
  return volume;
}

TEST(Kit, SolidsAreClosedAndFaceOutward) {
  constexpr float Pi = std::numbers::pi_v<float>;
  const Outline notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The notched outline has an area of 4 - 1 = 3, hence 6 at a depth of 2. The beam is 5 long by 1
  // by 2, which makes 10.
  const std::vector<std::tuple<const char*, Shape, float>> cases{
      {"box", Box({1, 2, 3}, Red), 6},
      {"mirrored box", Box({1, 2, 3}, Red).Scaled(-1, 1, 1), 6},
      {"cylinder", Cylinder(1, 2, Red, 48), 2 * Pi},
      {"cone", Cone(1, 3, Red, 48), Pi},
      {"ball", Ball(1, Red, 48), 4 * Pi / 3},
      {"blob", Blob(1, Red, 1, 0.02f, 3), 4 * Pi / 3},
      {"torus", Torus(2, 0.5f, Red, 48, 32), Pi * Pi},
      {"slab", Slab(notched, 2, Red, 0.05f), 6},
      {"panel", Panel(notched, 2, Red), 6},
      {"downward loft", Loft({Level(notched, 1), Level(notched, 0)}, Red), 3},
      {"bent tube", Tube(Arc(2, 0, 180, 32), 0.5f, Red, 32), Pi * Pi / 2},
      {"beam", Beam({0, 0, 0}, {3, 4, 0}, 1, 2, Red), 10},
  };
  for (const auto& [name, shape, volume] : cases)
    EXPECT_NEAR(VolumeOf(shape), volume, 0.02f * volume) << name;
}

TEST(Kit, NamesNodesAsThePuzzleExpects) {
  const Shape box = Box(Vec3(1), Red);
  Diorama diorama("0001_Test");
  diorama.Piece("Pond", SubCategory::Floor, box + Box(Vec3(1), Water(0x0000FF)));
  diorama.Piece("Lamp", SubCategory::LightObject, Box(Vec3(1), Glow(0xFFFFFF)), {{1, 0, 0}, {2, 0, 0}});
  diorama.TabBreak();
  diorama.Set("Cart", SubCategory::Vehicle, {{"Wheel", box, {{0, 0, 1}, {0, 0, -1}}}});
  const auto model = bake::Assemble(diorama);
  std::vector<std::string> names;
  for (const Node* node : model->Subtree()) names.push_back(node->name);
  // Water beside other paint becomes a child of its own, while a piece that only glows takes the
  // mark into its name. Copies of a piece are numbered from 1, but those inside a set share one
  // name.
  EXPECT_THAT(names, ElementsAre("0001_Test", "Pond", "[water]", "Lamp[emissive] 1", "Lamp[emissive] 2", "-",
                                 "sub_Cart", "Wheel", "Wheel"));
}

TEST(Kit, TwoColoursInOnePlaneAreFound) {
  const auto flickerWithRugAt = [](float height) {
    Diorama diorama("0001_Test");
    // Lowered by 1, the box has its top at height 0, so a patch at height 0 lies in the same plane
    // and 0.01 lifts it clear.
    diorama.Piece("Floor", SubCategory::Floor,
                  Box({8, 1, 8}, Red).Up(-1) + Patch(Oval(2, 2), Green).Up(height));
    return bake::FindFlicker(bake::Survey(*bake::Assemble(diorama), diorama));
  };
  EXPECT_THAT(flickerWithRugAt(0), ElementsAre(HasSubstr("'Floor' flickers")));
  EXPECT_THAT(flickerWithRugAt(0.01f), testing::IsEmpty());
}

}  // namespace
}  // namespace kestrapine::content
