/*
 * Draws objects into a depth buffer to measure how much of each can be seen and where surfaces
 * flicker. Look runs the whole course: opaque meshes first, then transparent ones, then Count.
 * Draw projects and culls triangles, Fill settles each pixel by depth, and Count credits each
 * filled pixel to the object that won it. Transparent meshes are counted while they are filled,
 * because they leave no mark in the pixels.
 */
#include "bake/dioramas/SightMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace kestrapine::bake {
namespace {

/// In pixels.
constexpr float SameDepth = 0.03f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

bool LookDifferent(Color a, Color b) {
  const Color difference = a - b;
  return glm::length(Vec3(difference.r, difference.g, difference.b)) > 0.08f;
}

bool IsOpaque(const MeshRenderer& renderer) {
  return renderer.material->kind != MaterialKind::Transparent;
}

}  // namespace

// Maps the view's position to the middle of the picture, at side / (2 * size) pixels per unit:
// side 400 and size 5 give 40. Depth is scaled alike, which is why SameDepth is in pixels.
SightMap::SightMap(const View& view, int side, std::size_t objectCount)
    : side(side),
      toPicture(glm::scale(glm::translate(Mat4(1), Vec3(side, side, 0) / 2.0f), Vec3(side / view.size / 2)) *
                glm::translate(Mat4(glm::inverse(FromEuler(view.euler))), -view.position)),
      pixels(side * side),
      sightings(objectCount) {}

std::vector<SightMap::Sighting> SightMap::Look(const std::vector<const Node*>& objects, const View& view,
                                               int side) {
  SightMap map(view, side, objects.size());
  for (bool opaque : {true, false}) {
    for (int object = 0; object < std::ssize(objects); ++object) {
      for (const MeshRenderer* renderer : objects[object]->GetAllInSubtree<MeshRenderer>()) {
        if (IsOpaque(*renderer) == opaque) map.Draw(*renderer, object);
      }
    }
  }
  map.Count(objects);
  return map.sightings;
}

void SightMap::Draw(const MeshRenderer& renderer, int object) {
  const Mat4 transform = toPicture * renderer.GetNode().WorldMatrix();
  const Vec3 span = renderer.mesh->LocalBounds().Transformed(transform).Size();
  // Taken from the box of each mesh, before anything is hidden or cut off. The largest single mesh
  // decides, not the object as a whole.
  sightings[object].span = std::max({sightings[object].span, span.x, span.y});

  const MeshData& mesh = renderer.mesh->Data();
  // A mirroring transform reverses the winding of the triangles; the sign of its determinant turns
  // the normals back.
  const float handedness = glm::sign(glm::determinant(transform));
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    std::array<Vec3, 3> corners;
    for (int corner = 0; corner < 3; ++corner)
      corners[corner] = transform * Vec4(mesh.positions[mesh.indices[first + corner]], 1);
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]) * handedness;
    // Edge-on triangles must go, since normal.z is, but for its sign, the area that Fill divides
    // by. A positive z faces away from the camera.
    if (normal.z == 0 || (normal.z > 0 && !renderer.material->isDoubleSided)) continue;
    const Color color = mesh.colors[mesh.indices[first]] * renderer.material->color;
    Fill(corners, {.object = object, .normal = glm::normalize(normal), .color = color}, IsOpaque(renderer));
  }
}

void SightMap::Fill(const std::array<Vec3, 3>& corners, Pixel fragment, bool isOpaque) {
  // A neighbour in the same plane shares the very edge, without any flicker.
  constexpr float Edge = 1e-4f;
  const auto& [a, b, c] = corners;
  const float area = Cross(b - a, c - a);
  // The limits reach one past the picture on the far side, so a triangle wholly outside it gives
  // an empty loop.
  const IVec2 min = glm::clamp(glm::ceil(Vec2(glm::min(a, glm::min(b, c)))), 0.0f, static_cast<float>(side));
  const IVec2 max = glm::clamp(glm::floor(Vec2(glm::max(a, glm::max(b, c)))), -1.0f, side - 1.0f);
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const Vec2 offset = Vec2(x, y) - Vec2(a);
      // These are the weights of b and c, and a has the rest. The smallest of the three is
      // negative outside the triangle.
      const float towardsB = Cross(offset, c - a) / area, towardsC = Cross(b - a, offset) / area;
      const float inside = std::min({towardsB, towardsC, 1 - towardsB - towardsC});
      if (!(inside > -Edge)) continue;
      fragment.depth = a.z + (b.z - a.z) * towardsB + (c.z - a.z) * towardsC;
      Pixel& pixel = pixels[y * side + x];
      if (!isOpaque) {
        // No depth is written, so a transparent mesh hides nothing that is drawn after it.
        sightings[fragment.object].visiblePixels += fragment.depth < pixel.depth;
      } else if (glm::abs(fragment.depth - pixel.depth) < SameDepth &&
                 glm::dot(fragment.normal, pixel.normal) > 0.9999f) {
        // The fragment drawn first keeps the pixel. Its flag goes when a nearer fragment takes
        // over, so flicker that is covered does not count.
        pixel.flickers |= inside > Edge && LookDifferent(fragment.color, pixel.color);
      } else if (fragment.depth < pixel.depth) {
        pixel = fragment;
      }
    }
  }
}

void SightMap::Count(const std::vector<const Node*>& objects) {
  const Mat4 toWorld = glm::inverse(toPicture);
  for (int index = 0; index < std::ssize(pixels); ++index) {
    const Pixel& pixel = pixels[index];
    if (pixel.object < 0) continue;
    Sighting& sighting = sightings[pixel.object];
    ++sighting.visiblePixels;
    if (!pixel.flickers) continue;
    ++sighting.flickeringPixels;
    // Pixel and depth go back through the inverse mapping into the object's own space. Of several
    // flickering pixels, the last one gives the point.
    sighting.flickeringPoint =
        objects[pixel.object]->ToLocal(toWorld * Vec4(index % side, index / side, pixel.depth, 1));
  }
}

}  // namespace kestrapine::bake
