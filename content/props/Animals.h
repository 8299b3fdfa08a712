#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

// Sized to go with `Person`, and facing +z.
namespace kestrapine::content {

Shape SittingCat(Paint fur, Paint bib = White);
Shape SleepingCat(Paint fur, Paint bib = White);
Shape Fox();
Shape Dog(Paint fur, Paint ears);
Shape Rabbit(Paint fur = White);
/// A gull, a duck or a hen, by its colours. Sink it by 0.15 to make it swim.
Shape Bird(Paint body, Paint wings, Paint beak = Gold);
/// Lies on its side, 0.5 long.
Shape Fish(Paint paint);
Shape Crab(Paint paint = Coral);

}  // namespace kestrapine::content
