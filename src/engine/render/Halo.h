#pragma once

#include <array>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/VertexStream.h"
#include "engine/render/View.h"

namespace kestrapine {

/// The light that bright parts spill round them: a small, blurred copy of just those parts.
class Halo {
 public:
  /// How far it spreads, as a share of the picture's height.
  static constexpr float Reach = 0.04f;

  Halo();

  /// From the picture of a `SceneryPicture`. Does nothing while the picture and the threshold stay the same.
  void Update(const Texture& picture, const Scenery& scenery, float threshold);
  const Texture& Pixels() const { return *stages[0]; }

 private:
  void Blur(const Texture& source, RenderTexture& target, Vec2 direction) const;

  GlProgram pickBright;
  GlProgram blur;
  VertexStream stream;
  std::array<std::unique_ptr<RenderTexture>, 2> stages;
  std::uint64_t sourceStamp = 0;
  float sourceThreshold = 0;
};

}  // namespace kestrapine
