#pragma once

#include "content/kit/Outlines.h"
#include "content/kit/Shape.h"

// A solid stands on y = 0, centred on the y axis, unless its comment says otherwise.
namespace kestrapine::content {

/// Chooses a bevel that suits the size; thin things get none, which saves two thirds of their triangles.
inline constexpr float AutoBevel = -1;

Shape Box(Vec3 size, Paint paint, float bevel = AutoBevel);
Shape Cylinder(float radius, float height, Paint paint, int sides = 12, float bevel = AutoBevel);
Shape Cone(float radius, float height, Paint paint, int sides = 10);
Shape Taper(float bottomRadius, float topRadius, float height, Paint paint, int sides = 12);
/// Turns a profile of (radius, height) about the y axis and closes both ends. Go up the outside; coming
/// back down further in hollows it out. With four sides, turn it by 45 degrees to square it to the axes.
Shape Lathe(const std::vector<Vec2>& profile, Paint paint, int sides = 12);
Shape Dome(float radius, Paint paint, int sides = 12);

/// An outline of (x, z), raised.
Shape Slab(const Outline& outline, float height, Paint paint, float bevel = 0);
/// An upright outline of (x, y), thickened evenly to both sides of z = 0.
Shape Panel(const Outline& outline, float thickness, Paint paint, float bevel = 0);
/// Only the upper face of an outline of (x, z), at height 0.
Shape Patch(const Outline& outline, Paint paint);
/// Only the front of an upright outline of (x, y), just before z = 0: a pattern on a wall.
Shape Decal(const Outline& outline, Paint paint);
/// A skin over closed rings of equally many points, closed at both ends: hulls, cliffs, odd bodies.
Shape Loft(const std::vector<Path>& rings, Paint paint);
/// An outline of (x, z) as a ring for `Loft`.
Path Level(const Outline& outline, float height, float scale = 1);

/// Centred on the origin.
Shape Ball(float radius, Paint paint, int sides = 10);
/// Smooth, and centred on the origin.
Shape Egg(Vec3 radii, Paint paint, int sides = 10);
/// A noisy sphere centred on the origin: foliage, rocks, clouds. Detail 0, 1 and 2 have 20, 80 and 320 faces.
Shape Blob(float radius, Paint paint, int seed = 0, float roughness = 0.12f, int detail = 1);
/// Lies flat, centred on the origin.
Shape Torus(float radius, float tubeRadius, Paint paint, int sides = 14, int tubeSides = 6);

Shape Tube(const Path& path, float radius, Paint paint, int sides = 6);
/// A tube whose radius changes evenly along it: trunks, tails, horns.
Shape Horn(const Path& path, float startRadius, float endRadius, Paint paint, int sides = 6);
Shape Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6);
/// A squared timber between two points, its width lying level.
Shape Beam(Vec3 from, Vec3 to, float width, float height, Paint paint);

}  // namespace kestrapine::content
