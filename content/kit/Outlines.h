#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace kestrapine::content {

/// A closed figure that does not cross itself, wound either way.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

Outline Oval(float width, float depth, int sides = 16);
Outline RoundedRectangle(float width, float depth, float radius, int cornerSteps = 4);
/// Stands on the first axis.
Outline Oblong(float width, float height);
/// A circle with a wavy edge: pie crusts, doilies, rosettes.
Outline Scalloped(float radius, float depth, int waves);
/// One point looks along the second axis.
Outline Star(float outerRadius, float innerRadius, int points = 5);
/// Stands on the first axis and ends in a half circle: doors and windows.
Outline Archway(float width, float height);
/// Cuts every corner, so many times over; a few rough points become a shore or a puddle.
Outline Rounded(const Outline& outline, int passes = 2);
/// Moves every edge inward, or outward by a negative distance.
Outline Inset(const Outline& outline, float distance);
/// Wound anticlockwise.
Outline Anticlockwise(Outline outline);

/// A smooth path through the points, with so many steps between each two.
Path Curve(const Path& points, int steps = 4);
/// Part of an upright circle about the z axis; 0 degrees is +x and 90 is up.
Path Arc(float radius, float fromDegrees, float toDegrees, int steps = 8);
/// A rope hung between two points.
Path Sag(Vec3 from, Vec3 to, float depth, int steps = 8);
/// The point on the ground at a distance from the origin; 0 degrees is +z and 90 is +x.
Vec3 Around(float distance, float degrees);

}  // namespace kestrapine::content
