/*
 * Marks an item with a translucent cube that fades in and out until it is told to stop. Create
 * hangs the cube on the item with an opacity of 0. Highlight then starts or ends the looping fade,
 * which works on the opacity of a material that this cube shares with no other.
 */
#include "game/diorama/MyDioramaWarning.h"

#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/diorama/CameraController.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/ui/Theme.h"

namespace kestrapine {
namespace {

constexpr float PeakOpacity = 0.5f;
constexpr float FadeDuration = 0.25f;
/// Keeps the box off the faces of an item that is a box itself.
constexpr float Slack = 1.04f;

}  // namespace

MyDioramaWarning& MyDioramaWarning::Create(MyDioramaItem& item) {
  const Bounds bounds = item.GetBounds();
  const Vec3 size = bounds.Size();
  Node& node = Scenes::Root().AddChild("MyDioramaWarning");
  node.layer = CameraController::GuideLayer;
  node.SetPosition(bounds.Center());
  // The longest side sets an even scale: an item of 2 x 1 x 0.5 gives 2 * 1.04 = 2.08.
  node.SetLocalScale(std::max({size.x, size.y, size.z}) * Slack);
  node.SetParent(item.GetNode());

  const Material look{.kind = MaterialKind::Unlit, .color = Theme::Coral, .opacity = 0};
  auto& warning = node.Add<MyDioramaWarning>();
  warning.meshRenderer = node.Add<MeshRenderer>(Mesh::Cube(), std::make_shared<Material>(look));
  warning.meshRenderer->SetEnabled(false);
  return warning;
}

void MyDioramaWarning::Highlight(bool highlight) {
  // A repeated call with the same value changes nothing; without this the pulse would restart on
  // every call.
  if (highlight == IsPulsing()) return;
  // Also ends a fade-out that is still running, so that two tweens do not write the opacity at
  // once.
  Tween::KillAll(this);
  if (!highlight) {
    FadeTo(0);
    return;
  }
  meshRenderer->SetEnabled(true);
  warnSequence = Tween::Sequence(this).Append(FadeTo(PeakOpacity)).Append(FadeTo(0)).SetLoops(Tween::Forever);
}

Tween MyDioramaWarning::FadeTo(float opacity) {
  return Tween::To(this, meshRenderer->material->opacity, opacity, FadeDuration);
}

}  // namespace kestrapine
