/*
 * Makes a wall from a thin trigger volume and a net that is drawn only while the wall has
 * contacts. Enter and stay events add an item to the contacts, and an exit event or an outside
 * call removes it. Both ways end in the same step, which updates the net and the item's own
 * warning.
 */
#include "game/diorama/MyDioramaBoundaryWall.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DioramaItemData.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/MyDioramaWarning.h"
#include "game/ui/Theme.h"

namespace kestrapine {
namespace {

constexpr float Thickness = 0.002f;
constexpr int GridCells = 150;
/// As a share of a cell.
constexpr float LineWidth = 0.06f;

void AddStrip(MeshData& mesh, Vec2 min, Vec2 max) {
  // Indices count through the whole mesh, so the second strip starts at 4 and uses 4, 5, 6 and 4,
  // 6, 7.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}});
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

/// A net of size 1 in the xy plane. The wall is so much larger than any view that a plain one would
/// only tint the screen.
std::shared_ptr<Mesh> Net() {
  // Half a line's width in the net's own units: 0.06 / 150 / 2 = 0.0002.
  constexpr float Reach = LineWidth / GridCells / 2;
  MeshData mesh;
  // 150 cells need 151 lines each way, from -0.5 to 0.5.
  for (int line = 0; line <= GridCells; ++line) {
    const float at = static_cast<float>(line) / GridCells - 0.5f;
    AddStrip(mesh, {at - Reach, -0.5f}, {at + Reach, 0.5f});
    AddStrip(mesh, {-0.5f, at - Reach}, {0.5f, at + Reach});
  }
  return std::make_shared<Mesh>(std::move(mesh));
}

/// Null for what the walls ignore.
MyDioramaItem* ItemOf(const Collider& collider) {
  // The collider may sit on a node below the item's own.
  auto* item = collider.GetNode().GetInParents<MyDioramaItem>();
  return item && !item->Data->Is(Category::Effect) ? item : nullptr;
}

}  // namespace

MyDioramaBoundaryWall& MyDioramaBoundaryWall::Build(Node& parent, Vec3 side) {
  Node& node = parent.AddChild("wall");
  node.SetLocalPosition(side);
  // The up vector must not be parallel to the wall's direction, so the top and bottom walls take
  // another one.
  node.SetLocalRotation(LookRotation(side, side.y == 0 ? AxisUp : AxisForward));
  // Under a parent scaled by 150 this makes 300 by 300 by 0.3.
  node.SetLocalScale({2, 2, Thickness});
  node.Add<TriggerVolume>();

  const Material look{
      .kind = MaterialKind::Unlit, .color = Theme::Coral, .isDoubleSided = true, .opacity = 0.5f};
  auto& wall = node.Add<MyDioramaBoundaryWall>();
  wall.meshRenderer = node.Add<MeshRenderer>(Net(), std::make_shared<Material>(look));
  wall.meshRenderer->SetEnabled(false);
  return wall;
}

void MyDioramaBoundaryWall::OnRegisterTarget(MyDioramaItem& item) {
  // Stay events report the same item again and again, but it may be listed only once.
  if (std::ranges::count(objects, Ref(item)) == 0) objects.emplace_back(item);
  ShowContact(item, true);
}

void MyDioramaBoundaryWall::OnRemoveTarget(MyDioramaItem& item) {
  std::erase(objects, &item);
  ShowContact(item, false);
}

void MyDioramaBoundaryWall::OnCreated() {
  const auto touch = [this](const Collider& collider) {
    if (MyDioramaItem* item = ItemOf(collider)) OnRegisterTarget(*item);
  };
  auto& trigger = *GetNode().Get<TriggerVolume>();
  trigger.onEnter.Connect(this, touch);
  // An item that leaves one wall has its warning turned off even if it still touches another. The
  // other wall's next stay event turns it on again.
  trigger.onStay.Connect(this, touch);
  trigger.onExit.Connect(this, [this](const Collider& collider) {
    if (MyDioramaItem* item = ItemOf(collider)) OnRemoveTarget(*item);
  });
}

void MyDioramaBoundaryWall::ShowContact(const MyDioramaItem& item, bool isTouching) {
  // Entries that have become null would otherwise keep the net showing.
  std::erase(objects, nullptr);
  meshRenderer->SetEnabled(!objects.empty());
  if (auto* warning = item.GetNode().GetInSubtree<MyDioramaWarning>()) warning->Highlight(isTouching);
}

}  // namespace kestrapine
