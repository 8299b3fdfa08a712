#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sun.h"

// Everything that decides a camera's picture, as plain values: equal values give equal pixels.
namespace kestrapine {

class Mesh;

struct PlacedMesh {
  std::shared_ptr<const Mesh> mesh;
  Mat4 world{1};
  bool isDoubleSided = false;

  /// Sets face culling to suit, and draws with the program in use.
  void Draw() const;

  bool operator==(const PlacedMesh&) const = default;
};

struct MeshDraw {
  PlacedMesh placed;
  MaterialKind kind = MaterialKind::Lit;
  /// With the opacity in its alpha.
  Color color;
  bool usesVertexColors = true;
  /// With the weight in its alpha.
  Color highlight;
  std::optional<CubeMap> ambient;
  /// For water: the height of its waves, and the angle that their cycle has reached.
  std::optional<Vec2> waves;

  bool IsBlended() const { return color.a < 1; }
  bool operator==(const MeshDraw&) const = default;
};

struct ParticleCloud {
  Vec3 origin{0};
  std::vector<Particle> particles;

  bool operator==(const ParticleCloud&) const = default;
};

/// All that a shadow map depends on; the camera is no part of it.
struct ShadowCasting {
  int mapSize = 0;
  Quat sunRotation = NoRotation;
  std::vector<PlacedMesh> casters;

  bool operator==(const ShadowCasting&) const = default;
};

/// The meshes and particles of a view.
struct Scenery {
  IVec2 size{0};
  int samples = 0;
  glm::dmat4 viewProjection{1};
  Vec3 viewDirection = AxisForward;
  /// The pixels that it may touch.
  Rect region;
  /// Those that its meshes may touch, within the region. Particles are soft and need no samples, so the
  /// multisampled picture need cover only these.
  Rect meshRegion;
  Sunlight sunlight;
  /// The way the light runs.
  Vec3 sunDirection = -AxisUp;
  ShadowCasting shadows;
  /// The opaque ones from near to far, then the blended ones from far to near.
  std::vector<MeshDraw> meshes;
  std::vector<ParticleCloud> clouds;

  bool IsEmpty() const { return region.IsEmpty(); }
  Vec2 ClipUnitsPerWorldUnit() const;
  /// The region, grown by a margin of pixels, in shares of the view.
  Rect RegionShare(float margin = 0) const {
    return Rect::Between((region.Min() - margin) / Vec2(size), (region.Max() + margin) / Vec2(size));
  }
  bool operator==(const Scenery&) const = default;
};

struct BackdropDraw {
  Gradient gradient;
  float tiltDegrees = 0;
  PostProcessSettings postProcess;

  bool operator==(const BackdropDraw&) const = default;
};

struct View {
  /// Good only until the scene next changes.
  const Camera* camera = nullptr;
  std::optional<Color> clearColor;
  std::optional<BackdropDraw> backdrop;
  Scenery scenery;
  PostProcessSettings postProcess;
  std::vector<ScreenLine> lines;

  static View Gather(const Camera& camera, IVec2 size, QualityPreset quality);

  bool operator==(const View&) const = default;
};

}  // namespace kestrapine
