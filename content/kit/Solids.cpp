/*
 * Builds solids from rings of points. Most builders make a stack of rings, from a profile turned
 * about the y axis, a flat outline or a path; Skin joins each ring to the next, and Lid closes the
 * ends. Rings must wind from +z towards +x as they go upward, or the faces look inward. Other
 * solids reuse finished ones by moving or warping them. Surfaces that collapse to nothing are left
 * to AddPolygon, which drops them.
 */
#include "content/kit/Solids.h"

#include <algorithm>

namespace kestrapine::content {
namespace {

float BevelFor(float wanted, Vec3 size) {
  constexpr float ThinnestBevelled = 0.13f;
  constexpr float WidestBevel = 0.07f;
  const float least = std::min({size.x, size.y, size.z});
  // Below half of the least size, so that opposite bevels cannot meet.
  if (wanted != AutoBevel) return std::min(wanted, least * 0.49f);
  // Something 0.2 thick gets a bevel of 0.032, something 0.1 thick gets none, and from about 0.44
  // upward the bevel stays at 0.07.
  return least < ThinnestBevelled ? 0 : std::min(least * 0.16f, WidestBevel);
}

/// Rings run from +z towards +x when they follow each other upward.
Shape Skin(const std::vector<Path>& rings, Paint paint) {
  Shape skin;
  for (std::size_t ring = 1; ring < rings.size(); ++ring) {
    const Path &lower = rings[ring - 1], &upper = rings[ring];
    // One index serves both rings, so they must have equally many points, and points with the same
    // index should lie opposite each other.
    for (std::size_t index = 0; index < lower.size(); ++index) {
      const std::size_t next = (index + 1) % lower.size();
      skin.AddPolygon({lower[index], lower[next], upper[next], upper[index]}, paint);
    }
  }
  return skin;
}

Vec3 LevelSideOf(Vec3 direction) {
  const bool isUpright = glm::abs(direction.y) > 0.999f;
  // The cross product with the up axis vanishes for an upright direction, so a fixed side is taken
  // instead.
  return isUpright ? AxisRight : glm::normalize(glm::cross(AxisUp, direction));
}

float TurnOf(Vec2 a, Vec2 b, Vec2 c) {
  // Twice the signed area of the triangle: positive if a, b, c turn anticlockwise, 0 if they are
  // in line.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A corner can be cut off if it does not bend inward and no other point lies in its triangle.
// Points equal to one of the three are passed over, since a ring may hold the same point twice, as
// the ends of a bevelled box do.
bool IsEar(const Outline& outline, Vec2 a, Vec2 b, Vec2 c) {
  return TurnOf(a, b, c) >= 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 point) {
           if (point == a || point == b || point == c) return false;
           return TurnOf(a, b, point) >= 0 && TurnOf(b, c, point) >= 0 && TurnOf(c, a, point) >= 0;
         });
}

/// Fills a roughly flat ring, which need not be convex, by cutting off one corner after another.
Shape Lid(Path ring, Paint paint) {
  // The cross products of a fan add up to the direction of the whole ring, even when it is not
  // convex, because the parts outside it cancel.
  Vec3 normal(0);
  for (std::size_t index = 2; index < ring.size(); ++index)
    normal += glm::cross(ring[index - 1] - ring[0], ring[index] - ring[0]);
  Shape lid;
  // A ring shrunk to a single point needs no lid.
  if (normal == Vec3(0)) return lid;
  normal = glm::normalize(normal);
  const Vec3 across = LevelSideOf(normal);
  Outline flat;
  // These two axes and the normal are right-handed, so the flattened ring runs anticlockwise, as
  // IsEar expects.
  for (Vec3 point : ring)
    flat.emplace_back(glm::dot(point, across), glm::dot(point, glm::cross(normal, across)));
  // Counts the corners tried since the last cut. Once a whole round has found nothing to cut, as
  // can happen if the ring crosses itself, the loop gives up and leaves the rest open.
  for (std::size_t index = 0, misses = 0; ring.size() >= 3 && misses <= ring.size(); ++index, ++misses) {
    index %= ring.size();
    const std::size_t before = (index + ring.size() - 1) % ring.size(), after = (index + 1) % ring.size();
    if (!IsEar(flat, flat[before], flat[index], flat[after])) continue;
    lid.AddPolygon({ring[before], ring[index], ring[after]}, paint);
    ring.erase(ring.begin() + index);
    // Both lists lose the same point, so that an index still means the same corner in each.
    flat.erase(flat.begin() + index);
    misses = 0;
  }
  return lid;
}

Shape ClosedSkin(const std::vector<Path>& rings, Paint paint) {
  // The first ring is reversed so that its lid looks away from the body.
  return Skin(rings, paint) + Lid({rings.front().rbegin(), rings.front().rend()}, paint) +
         Lid(rings.back(), paint);
}

// Each profile point is a radius and a height and becomes one ring. An outer profile must run
// upward for its skin to face outward.
std::vector<Path> Revolve(const std::vector<Vec2>& profile, int sides) {
  std::vector<Path> rings;
  for (Vec2 point : profile) {
    Path& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side)
      ring.push_back(Around(point.x, 360.0f * side / sides) + AxisUp * point.y);
  }
  return rings;
}

std::vector<Vec2> ArcProfile(float radius, float fromDegrees, float toDegrees, int steps, float offset = 0) {
  std::vector<Vec2> profile;
  for (Vec3 point : Arc(radius, fromDegrees, toDegrees, steps))
    profile.emplace_back(point.x + offset, point.y);
  return profile;
}

// Splits a triangle into four, with the new corners pushed out to the unit sphere, so a, b and c
// must lie on it already. The winding is kept, and depth 2 gives 16 triangles.
void Subdivide(Vec3 a, Vec3 b, Vec3 c, int depth, std::vector<Path>& triangles) {
  if (depth == 0) return triangles.push_back({a, b, c});
  const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
  Subdivide(a, ab, ca, depth - 1, triangles);
  Subdivide(ab, b, bc, depth - 1, triangles);
  Subdivide(ca, bc, c, depth - 1, triangles);
  Subdivide(ab, bc, ca, depth - 1, triangles);
}

std::vector<Path> GeodesicSphere(int detail) {
  constexpr float Latitude = 0.4472136f;
  const auto rim = [](int index) {
    // Ten points zigzag round the sphere, 36 degrees apart. They lie on the unit sphere, since the
    // squares of twice the latitude and of the latitude add up to 1.
    return Around(2 * Latitude, index % 10 * 36) + AxisUp * (index % 2 == 0 ? Latitude : -Latitude);
  };
  std::vector<Path> triangles;
  for (int index = 0; index < 10; index += 2) {
    // Five rounds of four triangles make the 20 faces of an icosahedron; a detail of 1 turns them
    // into 80.
    Subdivide(AxisUp, rim(index), rim(index + 2), detail, triangles);
    Subdivide(rim(index), rim(index + 1), rim(index + 2), detail, triangles);
    Subdivide(rim(index + 1), rim(index + 3), rim(index + 2), detail, triangles);
    Subdivide(-AxisUp, rim(index + 3), rim(index + 1), detail, triangles);
  }
  return triangles;
}

}  // namespace

Shape Box(Vec3 size, Paint paint, float bevel) {
  bevel = BevelFor(bevel, size);
  const auto ring = [&](float height, float inset) {
    // A ring inset by the full bevel has its eight points fall together in pairs at four corners.
    // For a width of 1 and a bevel of 0.07, the end rings reach 0.43 and the middle ones 0.5.
    const float x = size.x / 2 - bevel, z = size.z / 2 - bevel, out = bevel - inset;
    return Path{{x, height, z + out},   {x + out, height, z},   {x + out, height, -z}, {x, height, -z - out},
                {-x, height, -z - out}, {-x - out, height, -z}, {-x - out, height, z}, {-x, height, z + out}};
  };
  return ClosedSkin({ring(0, bevel), ring(bevel, 0), ring(size.y - bevel, 0), ring(size.y, bevel)}, paint);
}

Shape Cylinder(float radius, float height, Paint paint, int sides, float bevel) {
  bevel = BevelFor(bevel, {radius, height, radius});
  return Lathe({{radius - bevel, 0}, {radius, bevel}, {radius, height - bevel}, {radius - bevel, height}},
               paint, sides);
}

Shape Cone(float radius, float height, Paint paint, int sides) {
  return Taper(radius, 0, height, paint, sides);
}

Shape Taper(float bottomRadius, float topRadius, float height, Paint paint, int sides) {
  return Lathe({{bottomRadius, 0}, {topRadius, height}}, paint, sides);
}

Shape Lathe(const std::vector<Vec2>& profile, Paint paint, int sides) {
  return ClosedSkin(Revolve(profile, sides), paint);
}

Shape Dome(float radius, Paint paint, int sides) {
  // A quarter circle from the rim up to the pole, with at least two steps; the lid of the first
  // ring makes the flat base.
  return Lathe(ArcProfile(radius, 0, 90, std::max(sides / 4, 2)), paint, sides);
}

Shape Patch(const Outline& outline, Paint paint) {
  return Lid(Level(outline, 0), paint);
}

Shape Decal(const Outline& outline, Paint paint) {
  constexpr float Lift = 0.012f;
  // The pitch stands the patch up but leaves it facing -z. Mirroring z turns it to +z without
  // swapping left and right, and the lift keeps it out of the plane z = 0.
  return Patch(outline, paint).Pitched(-90).Scaled(1, 1, -1).At(0, 0, Lift);
}

Path Level(const Outline& outline, float height, float scale) {
  Path ring;
  for (Vec2 point : Anticlockwise(outline)) ring.emplace_back(point.x * scale, height, point.y * scale);
  // Anticlockwise in x and z looks down, so the reversed ring is the one whose lid faces up.
  std::reverse(ring.begin(), ring.end());
  return ring;
}

Shape Slab(const Outline& outline, float height, Paint paint, float bevel) {
  const Outline inner = Inset(outline, bevel);
  const Shape end = Patch(inner, paint);
  // Inset and Level put the points in the same order, so each inner point meets its own outer one.
  // The bevel is used as given and must not exceed half the height.
  return Skin({Level(inner, 0), Level(outline, bevel), Level(outline, height - bevel), Level(inner, height)},
              paint) +
         end.Up(height) + end.Scaled(1, -1, 1);
}

Shape Panel(const Outline& outline, float thickness, Paint paint, float bevel) {
  // Centred on its thickness first, so that the upright panel reaches equally far to both sides of
  // z = 0.
  return Slab(outline, thickness, paint, bevel).Up(-thickness / 2).Pitched(-90);
}

Shape Loft(const std::vector<Path>& rings, Paint paint) {
  const Shape loft = ClosedSkin(rings, paint);
  float volume = 0;
  for (const Face& face : loft.Faces()) {
    // Over a closed surface these products add up to six times the volume, negative if the faces
    // look inward. Building again with the rings in reverse then turns it right side out, so
    // callers may list them from either end.
    volume +=
        glm::dot(face.corners[0].position, glm::cross(face.corners[1].position, face.corners[2].position));
  }
  return volume >= 0 ? loft : ClosedSkin({rings.rbegin(), rings.rend()}, paint);
}

Shape Ball(float radius, Paint paint, int sides) {
  return Lathe(ArcProfile(radius, -90, 90, std::max(sides * 3 / 5, 3)), paint, sides);
}

Shape Egg(Vec3 radii, Paint paint, int sides) {
  // Smoothed last, so that the angles between faces are those of the stretched shape.
  return Ball(1, paint, sides).Scaled(radii.x, radii.y, radii.z).Smooth(70);
}

Shape Blob(float radius, Paint paint, int seed, float roughness, int detail) {
  Shape blob;
  for (Path& triangle : GeodesicSphere(detail)) {
    // The noise is read from the point on the unit sphere, before scaling. Triangles that share a
    // corner move it alike, so no gaps open, and the radius changes the size but not the form.
    for (Vec3& point : triangle) point *= radius * (1 + roughness * Noise(point, seed));
    blob.AddPolygon(triangle, paint);
  }
  return blob.Turned(seed * 47);
}

Shape Torus(float radius, float tubeRadius, Paint paint, int sides, int tubeSides) {
  // The last ring repeats the first, so the skin closes on itself and needs no lids.
  return Skin(Revolve(ArcProfile(tubeRadius, 0, 360, tubeSides, radius), sides), paint);
}

Shape Tube(const Path& path, float radius, Paint paint, int sides) {
  return Horn(path, radius, radius, paint, sides);
}

Shape Horn(const Path& path, float startRadius, float endRadius, Paint paint, int sides) {
  // The path needs at least two points, and neighbours must differ, or the directions cannot be
  // normalised.
  const int last = std::ssize(path) - 1;
  std::vector<Path> rings;
  Vec3 side = LevelSideOf(glm::normalize(path[1] - path[0]));
  for (int index = 0; index <= last; ++index) {
    // Inner points take the direction between their two neighbours, which tilts the ring halfway
    // into the bend; the ends use their only neighbour.
    const Vec3 along = glm::normalize(path[std::min(index + 1, last)] - path[std::max(index - 1, 0)]);
    // Carrying the last ring's side forward keeps the tube from twisting.
    side = glm::normalize(side - along * glm::dot(side, along));
    const float radius = Lerp(startRadius, endRadius, static_cast<float>(index) / last);
    Path& ring = rings.emplace_back();
    for (Vec2 point : Oval(2 * radius, 2 * radius, sides)) {
      ring.push_back(path[index] + side * point.x + glm::cross(along, side) * point.y);
    }
  }
  return ClosedSkin(rings, paint);
}

Shape Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  return Tube({from, to}, radius, paint, sides);
}

Shape Beam(Vec3 from, Vec3 to, float width, float height, Paint paint) {
  const Vec3 along = glm::normalize(to - from);
  const Vec3 side = LevelSideOf(along);
  // The box stands on height 0, so its length runs from one end point to the other. The three axes
  // are right-handed, so the warp does not mirror and the faces still look outward.
  return Box({width, glm::distance(from, to), height}, paint).Warped([&](Vec3 point) {
    return from + side * point.x + along * point.y + glm::cross(side, along) * point.z;
  });
}

}  // namespace kestrapine::content
