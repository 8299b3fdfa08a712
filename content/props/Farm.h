#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

// Sized to go with `Person`, and facing +z.
namespace kestrapine::content {

Shape Cow(Paint hide, Paint patches);
Shape Sheep();
Shape Pig();
Shape Hen(Paint feathers);
Shape Tulip(float height, Paint petals);
Shape Hyacinth(float height, Paint petals);
Shape Daffodil(float height, Paint petals);
Shape Allium(float height, Paint petals);
Shape Poplar(float height, Paint leaves);
/// Lies along z.
Shape HayBale(float radius);
Shape MilkChurn();
Shape Scarecrow();

}  // namespace kestrapine::content
