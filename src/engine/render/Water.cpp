#include "engine/render/Water.h"

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/Scatter.h"

namespace kestrapine {
namespace {

/// Bounds the triangles of a wide sea, whatever facet size it asks for.
constexpr float MostFacetsAcross = 24;

struct Corner {
  Vec3 position;
  Color color;
};
using Triangle = std::array<Corner, 3>;

float SideLength(const Triangle& triangle, int side) {
  return glm::distance(triangle[side].position, triangle[(side + 1) % 3].position);
}

void AddFacet(const Triangle& triangle, MeshData& facets) {
  const float glintPhase = Scatter(facets.indices.size()).Next();
  for (const Corner& corner : triangle) {
    facets.indices.push_back(facets.positions.size());
    facets.positions.push_back(corner.position);
    facets.colors.push_back(corner.color.WithAlpha(glintPhase));
  }
}

/// Whether and where a side is cut depends on that side alone, so neighbours agree and no crack opens.
void Cut(const Triangle& triangle, float facetSize, MeshData& facets) {
  const int longest = std::ranges::max({0, 1, 2}, {}, [&](int side) { return SideLength(triangle, side); });
  if (SideLength(triangle, longest) <= facetSize) return AddFacet(triangle, facets);
  const Corner& from = triangle[longest];
  const Corner& to = triangle[(longest + 1) % 3];
  const Corner& opposite = triangle[(longest + 2) % 3];
  const Corner middle{(from.position + to.position) / 2.0f, (from.color + to.color) * 0.5f};
  Cut({from, middle, opposite}, facetSize, facets);
  Cut({middle, to, opposite}, facetSize, facets);
}

}  // namespace

std::shared_ptr<Mesh> Water::CutIntoFacets(const Mesh& mesh, float facetSize) {
  const Bounds& bounds = mesh.LocalBounds();
  // Far from the origin, a float cannot halve a short side.
  const float finest = glm::length(bounds.Center()) * 1e-4f;
  const float size = std::max({facetSize, glm::length(bounds.Size()) / MostFacetsAcross, finest});

  const MeshData& data = mesh.Data();
  const auto corner = [&](std::size_t i) {
    return Corner{data.positions[data.indices[i]], data.colors[data.indices[i]]};
  };
  MeshData facets;
  for (std::size_t i = 0; i < data.indices.size(); i += 3) {
    Cut({corner(i), corner(i + 1), corner(i + 2)}, size, facets);
  }
  return std::make_shared<Mesh>(std::move(facets));
}

}  // namespace kestrapine
