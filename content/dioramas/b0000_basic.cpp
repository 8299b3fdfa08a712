// The plates and plain blocks that every player may build with. Stacked up, they make the store tab's icon.

#include "content/kit/Exhibit.h"
#include "content/props/Terrain.h"

namespace kestrapine::content {
namespace {

using enum SubCategory;

// Describes the basic set: four plates, a few plain blocks and two floor tiles, each shaped by a
// small helper or a ready-made solid. Describe stacks them by hand so that they also make one
// picture, with PlateHeight as the step between plates. The smallest plate's top comes to y 0, and
// the blocks are counted up from there.
constexpr float PlateHeight = 0.9f;

/// Its origin is under it, where the editor puts a plate, so that one plate takes the very place of another.
Shape Ground(float width, Paint top) {
  // The three layers add up to PlateHeight, 0.3 + 0.35 + 0.25 = 0.9. Change one without the other
  // and the stack gapes or sinks into itself.
  return Plinth(RoundedRectangle(width, width, 0.7f), {{0.3f, top}, {0.35f, 0xB98555}, {0.25f, 0x8E6444}})
      .Grounded();
}

Shape ToyBlock(const Outline& face, Paint paint) {
  return Panel(face, 1, paint, 0.06f).FadedDown(paint.Shaded(0.9f));
}

Shape Tile(Paint paint) {
  return Plinth(RoundedRectangle(1.6f, 1.6f, 0.15f), {{0.12f, paint}}).Grounded();
}

Shape ArchBlock() {
  Outline face{{-1, 0}, {-1, 1}, {1, 1}, {1, 0}};
  // Carries on from the right foot, so the arc must run from 0 to 180 degrees, right to left, to
  // keep the outline from crossing itself.
  for (Vec3 point : Arc(0.55f, 0, 180)) face.emplace_back(point);
  return ToyBlock(face, Blue);
}

void Describe(Diorama& diorama) {
  diorama.listing = {.level = 0, .isBasic = true};
  diorama.hasOwnSurroundings = false;

  diorama.Piece("plate_l", Large, Ground(14, 0x7FC463), {{0, -4 * PlateHeight, 0}});
  diorama.Piece("plate_m", Medium, Ground(10, 0x93CF68), {{0, -3 * PlateHeight, 0}});
  diorama.Piece("plate_s", Small, Ground(7.5f, 0xF1D9A2), {{0, -2 * PlateHeight, 0}});
  diorama.Piece("plate_xs", ExtraSmall, Ground(5, 0xEEF3F8), {{0, -PlateHeight, 0}});

  diorama.Piece("box001", Block, ToyBlock({{-0.5, 0}, {0.5, 0}, {0.5, 1}, {-0.5, 1}}, Coral),
                {{1.5, 0, 1.4}});
  diorama.Piece("box002", Block, ToyBlock({{-1, 0}, {1, 0}, {1, 0.5}, {-1, 0.5}}, Teal), {{-0.8, 0, 1.4}});
  diorama.Piece("arch001", Block, ArchBlock(), {{-0.6, 0, -0.9}});
  // Stands on the arch, which is 1 high, and the roof goes on top at 2. The cone on the pillar and
  // the ball on box002 are stacked by height in the same way.
  diorama.Piece("box003", Block, ToyBlock({{-1, 0}, {1, 0}, {1, 1}, {-1, 1}}, Cream), {{-0.6, 1, -0.9}});
  diorama.Piece("roof001", Block, ToyBlock({{-1.2, 0}, {1.2, 0}, {0, 1.2}}, Coral), {{-0.6, 2, -0.9}});
  diorama.Piece("pillar001", Block, Cylinder(0.5f, 2, Gold, 16), {{1.4, 0, -1.1}});
  diorama.Piece("cone001", Block, Cone(0.62f, 1.2f, 0x9A7DF0, 16), {{1.4, 2, -1.1}});
  diorama.Piece("ball001", Block, Ball(0.5f, Pink, 16).Smooth().Grounded(), {{-0.8, 0.5, 1.4}});

  // Lies on the largest plate, whose top is at -4 * 0.9 + 0.9 = -2.7. The next plate ends at 5,
  // and a tile centred at 6 starts at 5.2, so it is clear of it.
  diorama.Piece("tile001", Floor, Tile(0xC9CDD8), {{6, -3 * PlateHeight, 1}});
  diorama.Piece("tile002", Floor, Tile(0xD99A6C), {{1, -3 * PlateHeight, 6}});
}

const Exhibit exhibit("b0000_basic", Describe);

}  // namespace
}  // namespace kestrapine::content
