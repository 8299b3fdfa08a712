#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace kestrapine {

class Mesh;

/// Makes the meshes of its node ripple and glint. They move in steps, so that a screen on which only the
/// water stirs is seldom drawn.
class Water final : public Component {
 public:
  static constexpr int StepsPerSecond = 10;

  /// In world units, up and down.
  float waveHeight = 0.04f;

  /// The same shape cut into flat facets no longer than `facetSize`, each with its own time to glint.
  static std::shared_ptr<Mesh> CutIntoFacets(const Mesh& mesh, float facetSize);
};

}  // namespace kestrapine
