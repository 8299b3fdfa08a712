#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

Shape Table(Vec3 size, Paint top = Wood, Paint legs = DarkWood);
Shape Stool(float height, Paint seat, Paint legs = DarkWood);
/// A fifth as high as it is wide.
Shape Cushion(float width, Paint paint);
/// Lies flat with its spine to +z.
Shape Book(Vec3 size, Paint cover);
/// Upright books side by side along x, spines to +z.
Shape BookRow(float height, const std::vector<Paint>& covers);
Shape Mug(float height, Paint paint, Paint drink = DarkWood);
/// Its floor is a tenth of the radius high.
Shape Dish(float radius, Paint paint = White);
/// Filled to 0.6 of the radius.
Shape Bowl(float radius, Paint paint, Paint filling);
Shape Bottle(float height, Paint paint);
/// Its soil is at 0.9 of the height.
Shape FlowerPot(float height, Paint paint = Clay);
Shape Bucket(float height, Paint paint);

}  // namespace kestrapine::content
