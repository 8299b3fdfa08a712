#pragma once

#include "content/kit/Solids.h"
#include "content/props/Palette.h"

namespace kestrapine::content {

/// Sits, 1 high.
Shape TeddyBear(Paint fur, Paint bow);
/// Faces +x.
Shape Pony(Paint coat, Paint mane, Paint saddle);
Shape RockingHorse();
Shape TinRobot();
Shape ToyRocket();
/// A cube with a star on every side.
Shape ToyBlock(float size, Paint paint);
/// Its string ends at the origin.
Shape Balloon(Vec3 middle, float radius, Paint paint);
/// Both run towards +x, and are 1 long.
Shape ToyEngine(Paint boiler, Paint cab);
Shape ToyCarriage(Paint paint);

}  // namespace kestrapine::content
