/*
 * Holds the operations on coloured triangles. AddPolygon is where new faces come from; the other
 * methods copy the shape and then move, repeat, repaint or reshade the copy. No corner is shared
 * between faces, so each face has its own normals and colours, and Smooth has to find touching
 * corners by position. The outward order of a face's corners is kept through turns and mirroring,
 * since Face::Normal depends on it.
 */
#include "content/kit/Shape.h"

#include <cmath>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

namespace kestrapine::content {
namespace {

/// Points that are equal but for rounding share a cell.
std::array<long, 3> CellOf(Vec3 point) {
  // A cell is about a thousandth of a unit wide, so details finer than that run together in Noise
  // and Smooth.
  constexpr float CellsPerUnit = 997;
  return {std::lround(point.x * CellsPerUnit), std::lround(point.y * CellsPerUnit),
          std::lround(point.z * CellsPerUnit)};
}

Mat4 Turn(float degrees, Vec3 axis) {
  return glm::rotate(Mat4(1), glm::radians(degrees), axis);
}

}  // namespace

float Noise(Vec3 point, int seed) {
  // Unsigned arithmetic wraps, so any seed is allowed. The 1 keeps seed 0 from starting the hash
  // at zero.
  std::uint32_t hash = seed * 0x9E3779B9u + 1;
  for (long cell : CellOf(point)) {
    hash = (hash ^ static_cast<std::uint32_t>(cell)) * 0x85EBCA6Bu;
    hash ^= hash >> 15;
  }
  // The product is taken before the shift, which leaves the top 16 bits: 0 gives -1 and 65535
  // gives 1.
  return (hash * 0xC2B2AE35u >> 16) / 32767.5f - 1;
}

Vec3 Face::Center() const {
  return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

// Worked out from the positions, not from the shading normals in the corners. A face without area
// gives a result that is not finite.
Vec3 Face::Normal() const {
  return glm::normalize(
      glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position));
}

// Defined here so that the many expressions of a diorama compile to plain calls.
Shape::Shape() = default;
Shape::Shape(const Shape&) = default;
Shape::Shape(Shape&&) noexcept = default;
Shape& Shape::operator=(const Shape&) = default;
Shape& Shape::operator=(Shape&&) noexcept = default;
Shape::~Shape() = default;

void Shape::AddPolygon(const std::vector<Vec3>& points, Paint paint) {
  constexpr float LeastArea = 1e-7f;
  // Fans out from the first point, which is why the polygon must be convex. Fewer than three
  // points add nothing.
  for (std::size_t last = 2; last < points.size(); ++last) {
    const Vec3 a = points[0], b = points[last - 1], c = points[last];
    const Vec3 area = glm::cross(b - a, c - a);
    // Drops triangles with no real area, which have no usable normal. The solids count on this
    // where a ring shrinks to a point, as at the tip of a cone.
    if (glm::length(area) < LeastArea) continue;
    const Vec3 normal = glm::normalize(area);
    faces.push_back(
        {{{{a, normal, paint.color}, {b, normal, paint.color}, {c, normal, paint.color}}}, paint.finish});
  }
}

Shape& Shape::operator+=(const Shape& other) {
  faces.insert(faces.end(), other.faces.begin(), other.faces.end());
  return *this;
}

Shape Shape::operator+(const Shape& other) const {
  Shape sum;
  sum.faces.reserve(faces.size() + other.faces.size());
  sum += *this;
  sum += other;
  return sum;
}

Shape Shape::Transformed(const Mat4& transform) const {
  // The inverse transpose keeps normals square to their faces under uneven scaling. It needs an
  // inverse, so no scale factor may be 0.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrors = glm::determinant(normalTransform) < 0;
  Shape result = *this;
  for (Face& face : result.faces) {
    for (Corner& corner : face.corners) {
      corner.position = transform * Vec4(corner.position, 1);
      corner.normal = glm::normalize(normalTransform * corner.normal);
    }
    // Mirroring reverses the winding, so two corners trade places to make the face point outward
    // again.
    if (mirrors) std::swap(face.corners[1], face.corners[2]);
  }
  return result;
}

Shape Shape::At(float x, float y, float z) const {
  return At({x, y, z});
}

Shape Shape::At(Vec3 offset) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    for (Corner& corner : face.corners) corner.position += offset;
  }
  return result;
}

Shape Shape::Up(float height) const {
  return At(0, height, 0);
}

Shape Shape::Turned(float degrees) const {
  return Transformed(Turn(degrees, AxisUp));
}

Shape Shape::Pitched(float degrees) const {
  return Transformed(Turn(degrees, AxisRight));
}

Shape Shape::Rolled(float degrees) const {
  return Transformed(Turn(degrees, AxisForward));
}

Shape Shape::Scaled(float factor) const {
  return Scaled(factor, factor, factor);
}

Shape Shape::Scaled(float x, float y, float z) const {
  return Transformed(glm::scale(Mat4(1), {x, y, z}));
}

Shape Shape::Grounded() const {
  return Up(-Extent().min.y);
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    for (Corner& corner : face.corners) corner.position = move(corner.position);
    // A second loop, because the normal needs all three corners in their new places. The corner
    // order stays as it was, so a move that mirrors would turn the faces inside out.
    for (Corner& corner : face.corners) corner.normal = face.Normal();
  }
  // Faces that the move has squashed flat have no finite normal and are removed.
  std::erase_if(result.faces, [](const Face& face) { return !IsFinite(face.corners[0].normal); });
  return result;
}

Shape Shape::MirroredX() const {
  return *this + Scaled(-1, 1, 1);
}

Shape Shape::MirroredZ() const {
  return *this + Scaled(1, 1, -1);
}

Shape Shape::Ring(int count) const {
  Shape ring;
  for (int index = 0; index < count; ++index) ring += Turned(360.0f * index / count);
  return ring;
}

Shape Shape::Row(int count, Vec3 step) const {
  Shape row;
  // Three copies stand at -1, 0 and 1 steps, two at -0.5 and 0.5.
  for (int index = 0; index < count; ++index) row += At(step * (index - (count - 1) / 2.0f));
  return row;
}

Shape Shape::Faded(Color color, float fromHeight, float toHeight) const {
  Shape result = *this;
  // A level shape would divide by zero below, so it keeps its colours.
  if (fromHeight == toHeight) return result;
  for (Face& face : result.faces) {
    for (Corner& corner : face.corners) {
      corner.color = Lerp(corner.color, color, (corner.position.y - fromHeight) / (toHeight - fromHeight));
    }
  }
  return result;
}

Shape Shape::FadedUp(Paint top) const {
  const Bounds extent = Extent();
  return Faded(top.color, extent.min.y, extent.max.y);
}

Shape Shape::FadedDown(Paint bottom) const {
  const Bounds extent = Extent();
  // The heights are swapped, so the share grows downward. Between 2 and 0, a corner at 0.5 gets
  // (0.5 - 2) / (0 - 2) = 0.75 of the colour.
  return Faded(bottom.color, extent.max.y, extent.min.y);
}

Shape Shape::LitBy(Vec3 lamp, float reach, Paint light) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    for (Corner& corner : face.corners) {
      // The share is 1 at the lamp, 0.5 at half the reach and 0 from the reach onward.
      const float share = 1 - glm::smoothstep(0.0f, reach, glm::distance(corner.position, lamp));
      corner.color = Lerp(corner.color, light.color, share);
    }
  }
  return result;
}

Shape Shape::Painted(Paint paint, const std::function<bool(Vec3, Vec3)>& where) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    // The test gets the normal of the flat face, so smoothing beforehand does not change which
    // faces are chosen.
    if (!where(face.Center(), face.Normal())) continue;
    face.finish = paint.finish;
    for (Corner& corner : face.corners) corner.color = paint.color;
  }
  return result;
}

Shape Shape::Capped(Paint paint, float leastUpward) const {
  return Painted(paint, [=](Vec3, Vec3 normal) { return normal.y >= leastUpward; });
}

Shape Shape::Gored(Paint paint, int sectors) const {
  return Painted(paint, [=](Vec3 center, Vec3) {
    // Adding 1 keeps the number of turns positive, so the cast rounds down all the way round. With
    // 8 sectors, a centre at 60 degrees gives 9.33 and is painted, while one at 30 gives 8.67 and
    // is not. Only an even number of sectors can alternate all round.
    const float turns = std::atan2(center.x, center.z) / glm::two_pi<float>() + 1;
    return static_cast<int>(turns * sectors) % 2 == 1;
  });
}

Shape Shape::Mottled(float amount) const {
  Shape result = *this;
  for (Face& face : result.faces) {
    // The noise depends on where the face is. Copies made after mottling are all alike; copies
    // mottled afterwards differ.
    const float factor = 1 + amount * Noise(face.Center());
    for (Corner& corner : face.corners) corner.color = (corner.color * factor).WithAlpha(corner.color.a);
  }
  return result;
}

Shape Shape::Smooth(float creaseDegrees) const {
  // First gathers the different normals that meet at each place, then gives each corner the sum of
  // those close enough to its own face's.
  std::map<std::array<long, 3>, std::vector<Vec3>> normalsAt;
  for (const Face& face : faces) {
    const Vec3 normal = face.Normal();
    for (const Corner& corner : face.corners) {
      // Both halves of a quad would else pull twice as hard as a neighbour that touches with one.
      std::vector<Vec3>& normals = normalsAt[CellOf(corner.position)];
      const auto isSame = [&](Vec3 other) { return glm::dot(other, normal) > 0.9999f; };
      if (std::none_of(normals.begin(), normals.end(), isSame)) normals.push_back(normal);
    }
  }
  const float leastAgreement = std::cos(glm::radians(creaseDegrees));
  Shape result = *this;
  for (Face& face : result.faces) {
    const Vec3 normal = face.Normal();
    for (Corner& corner : face.corners) {
      Vec3 sum(0);
      for (Vec3 other : normalsAt[CellOf(corner.position)]) {
        // At 50 degrees the limit is about 0.64. Faces that bend by 30 degrees agree by 0.87 and
        // blend; the sides of a box agree by 0 and stay sharp.
        if (glm::dot(other, normal) >= leastAgreement) sum += other;
      }
      corner.normal = glm::normalize(sum);
    }
  }
  return result;
}

Bounds Shape::Extent() const {
  if (faces.empty()) return {};
  // Starts inside the first face, so that the origin is not counted unless the shape reaches it.
  Bounds extent = Bounds::Around(faces[0].Center(), Vec3(0));
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners) extent.Include(corner.position);
  }
  return extent;
}

}  // namespace kestrapine::content
