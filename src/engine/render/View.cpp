/*
 * Turns the live scene, as one camera sees it, into a `View` of plain values that can be compared
 * and painted later. `View::Gather` walks the enabled renderers and emitters, keeps a backdrop
 * apart and hands the rest to a `SceneryGatherer`. The gatherer picks the sun first, then drops
 * what is out of sight while it grows the covered boxes in clip space. `Finish` sorts the meshes
 * and turns those boxes into pixel regions, so it must come last.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Water.h"

namespace kestrapine {
namespace {

constexpr double WaveCycleSeconds = 12;
const Bounds ClipSpace{Vec3(-1), Vec3(1)};

bool Has(LayerMask mask, const Component& component) {
  return (mask & Layers::Only(component.GetNode().layer)) != 0;
}

bool IsShown(const MeshRenderer& renderer, const Camera& camera) {
  return renderer.mesh && renderer.material && Has(camera.cullingMask, renderer);
}

bool TakesLight(MaterialKind kind) {
  return kind != MaterialKind::Unlit && kind != MaterialKind::Backdrop;
}

// Gathers the layers of all lit meshes that the camera shows, then keeps the last enabled sun
// whose mask meets them. Unlit meshes and backdrops have no say. Returns null if no sun matches.
const Sun* FindSun(const Camera& camera) {
  LayerMask litLayers = 0;
  for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (IsShown(*renderer, camera) && TakesLight(renderer->material->kind)) {
      litLayers |= Layers::Only(renderer->GetNode().layer);
    }
  }
  const Sun* newest = nullptr;
  for (const Sun* sun : Sun::Enabled()) {
    if (sun->cullingMask & litLayers) newest = sun;
  }
  return newest;
}

float WaveAngle() {
  // Time moves in steps, so views gathered within one step get the same angle and can compare as
  // equal.
  const double seconds = std::floor(Time::Now() * Water::StepsPerSecond) / Water::StepsPerSecond;
  // At 15 seconds, 15 / 12 leaves a remainder of 0.25, a quarter of a turn. The remainder is taken
  // in doubles, before the cast to float can lose it in a long run.
  return static_cast<float>(std::fmod(seconds / WaveCycleSeconds, 1) * glm::two_pi<double>());
}

MeshDraw DrawOf(const MeshRenderer& renderer) {
  const Material& material = *renderer.material;
  // Only these kinds can blend: a color alpha of 0.8 at opacity 0.5 becomes 0.4. The others get an
  // alpha of 1 and so count as opaque.
  const bool isSeenThrough =
      material.kind == MaterialKind::Transparent || material.kind == MaterialKind::Unlit;
  MeshDraw draw{
      .placed = {renderer.mesh, renderer.GetNode().WorldMatrix(), material.isDoubleSided},
      .kind = material.kind,
      .color = material.color.WithAlpha(isSeenThrough ? Clamp01(material.color.a * material.opacity) : 1),
      .usesVertexColors = material.usesVertexColors,
      .highlight = material.highlightColor.WithAlpha(Clamp01(material.weight)),
      .ambient = material.ambient};
  if (const Water* water = renderer.GetNode().Get<Water>(); water && water->IsEnabled()) {
    draw.waves = Vec2(water->waveHeight, WaveAngle());
  }
  return draw;
}

// Transparent and unlit meshes cast none, and neither does a mesh with waves.
bool CastsShadow(const MeshDraw& draw) {
  return (draw.kind == MaterialKind::Lit || draw.kind == MaterialKind::Glow) && !draw.waves;
}

/// Fills the scenery of one view.
class SceneryGatherer {
 public:
  SceneryGatherer(const Camera& camera, IVec2 size, QualityPreset quality) : camera(camera) {
    scenery.size = size;
    scenery.samples = quality.samples;
    scenery.viewProjection = camera.PreciseViewProjection(size);
    scenery.viewDirection = camera.GetNode().Forward();
    // Without a sun the default light would still shine, so its intensity goes to 0; a sun that is
    // found overwrites the whole of it.
    scenery.sunlight.intensity = 0;
    if (const Sun* sun = FindSun(camera)) {
      scenery.sunlight = *sun;
      scenery.sunDirection = sun->GetNode().Forward();
      // Without this the map size stays 0, which keeps `Add` from collecting casters.
      if (sun->shadowStrength > 0) scenery.shadows = {quality.shadowMapSize, sun->GetNode().Rotation()};
    }
  }

  void Add(const MeshRenderer& renderer) {
    MeshDraw draw = DrawOf(renderer);
    const Mat4 toClip = scenery.viewProjection * glm::dmat4(draw.placed.world);
    Bounds inClip = renderer.mesh->LocalBounds().Transformed(toClip);
    // Drops what would draw nothing, and boxes whose size is not finite, which would spoil the
    // covered region.
    if (draw.color.a <= 0 || renderer.mesh->TriangleCount() == 0 || !IsFinite(inClip.Size())) return;
    // Comes before the test for sight, because a mesh outside the view can still throw its shadow
    // into it.
    if (scenery.shadows.mapSize > 0 && CastsShadow(draw)) scenery.shadows.casters.push_back(draw.placed);

    // The waves move vertices beyond the mesh's own box, so it grows by one wave height on each
    // side.
    if (draw.waves) inClip = Bounds::Around(inClip.Center(), inClip.Size() + ClipSize(2 * draw.waves->x));
    if (!Cover(inClip)) return;
    if (!meshesCovered) meshesCovered = inClip;
    meshesCovered->Include(inClip);
    // Going by the far side puts the ground after all that stands on it.
    const float order = draw.IsBlended() ? -inClip.Center().z : inClip.max.z;
    meshes.push_back({order, std::move(draw)});
  }

  void Add(const ParticleEmitter& emitter) {
    ParticleCloud cloud{emitter.GetNode().Position(), emitter.Particles()};
    const Mat4 toClip = glm::translate(scenery.viewProjection, glm::dvec3(cloud.origin));
    // The test also widens the covered box by each particle that it keeps.
    std::erase_if(cloud.particles, [&](const Particle& particle) {
      return !Cover(Bounds::Around(toClip * Vec4(particle.offset, 1), ClipSize(glm::length(particle.size))));
    });
    if (!cloud.particles.empty()) scenery.clouds.push_back(std::move(cloud));
  }

  Scenery Finish() && {
    // Nothing of an empty view may differ from frame to frame.
    if (!covered) return {.size = scenery.size};
    // False sorts before true, so opaque meshes lead. A stable sort leaves ties in the order they
    // were added, so an unchanged scene gives equal scenery.
    std::ranges::stable_sort(meshes, {},
                             [](const auto& each) { return std::pair(each.second.IsBlended(), each.first); });
    for (auto& [order, draw] : meshes) scenery.meshes.push_back(std::move(draw));

    scenery.region = PixelsOf(*covered);
    if (meshesCovered) scenery.meshRegion = PixelsOf(*meshesCovered);
    return std::move(scenery);
  }

 private:
  Vec3 ClipSize(float worldLength) const {
    return Vec3(scenery.ClipUnitsPerWorldUnit() * std::abs(worldLength), 0);
  }

  /// Those that a box in clip space touches, with a pixel to spare on each side.
  Rect PixelsOf(const Bounds& inClip) const {
    const Vec2 size = scenery.size;
    // At a width of 800, a box from -0.5 to 0.5 covers pixels 200 to 600, and 199 to 601 with the
    // spare ones. The result is then cut to the view.
    const Vec2 min = glm::floor((Vec2(inClip.min) + 1.0f) / 2.0f * size) - 1.0f;
    const Vec2 max = glm::ceil((Vec2(inClip.max) + 1.0f) / 2.0f * size) + 1.0f;
    return Rect::Between(glm::max(min, Vec2(0)), glm::min(max, size));
  }

  /// False for a box that is out of sight.
  bool Cover(const Bounds& inClip) {
    // Returns before the box is included, so what is out of sight never widens the region.
    if (!inClip.Overlaps(ClipSpace)) return false;
    if (!covered) covered = inClip;
    covered->Include(inClip);
    return true;
  }

  const Camera& camera;
  Scenery scenery;
  std::vector<std::pair<float, MeshDraw>> meshes;
  std::optional<Bounds> covered;
  std::optional<Bounds> meshesCovered;
};

}  // namespace

void PlacedMesh::Draw() const {
  Gl::SetEnabled(GL_CULL_FACE, !isDoubleSided);
  // A mirrored matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses the
  // winding of its triangles, so the front face is switched with it.
  glFrontFace(glm::determinant(glm::mat3(world)) < 0 ? GL_CCW : GL_CW);
  mesh->Draw();
}

Vec2 Scenery::ClipUnitsPerWorldUnit() const {
  // Each row's length is the most that one world unit can add to that clip coordinate. An
  // orthographic view 10 units high gives 2 / 10 = 0.2 for y.
  const glm::dmat3 rows = glm::transpose(glm::dmat3(viewProjection));
  return {glm::length(rows[0]), glm::length(rows[1])};
}

View View::Gather(const Camera& camera, IVec2 size, QualityPreset quality) {
  View view{.camera = &camera, .lines = camera.lines};
  if (camera.clearMode == ClearMode::SolidColor) view.clearColor = camera.backgroundColor;
  // Must be settled before the loop below, since a backdrop takes a copy of these settings.
  if (const auto* effect = camera.GetNode().Get<PostProcess>();
      effect && effect->IsEnabled() && effect->settings) {
    view.postProcess = *effect->settings;
  }

  SceneryGatherer gatherer(camera, size, quality);
  for (const MeshRenderer* renderer : MeshRenderer::Enabled()) {
    if (!IsShown(*renderer, camera)) continue;
    if (renderer->material->kind == MaterialKind::Backdrop) {
      // If several backdrops are shown, the last one enabled replaces the others.
      view.backdrop = {renderer->material->gradient, renderer->GetNode().LocalEulerAngles().z,
                       view.postProcess};
    } else {
      gatherer.Add(*renderer);
    }
  }
  for (const ParticleEmitter* emitter : ParticleEmitter::Enabled()) {
    if (Has(camera.cullingMask, *emitter)) gatherer.Add(*emitter);
  }
  view.scenery = std::move(gatherer).Finish();
  return view;
}

}  // namespace kestrapine
