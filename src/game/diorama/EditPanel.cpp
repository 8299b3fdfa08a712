/*
 * Turns presses on a ring of buttons into moves, turns and scalings of one selected item. SetItem
 * must name the item before the panel is shown, since OnShow places the ring by it. A press
 * records where it began, through Grab for moves and in startPosition for the rest, and each held
 * frame measures the pointer against that and changes the item at once. OnFrame keeps the ring by
 * the item and fades its buttons. Close ends the edit and reports through onEndEdit whether the
 * item was changed.
 */
#include "game/diorama/EditPanel.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/base/CanvasExtensions.h"
#include "game/base/TransformHelper.h"
#include "game/data/DioramaItemData.h"
#include "game/diorama/EditButton.h"
#include "game/diorama/MyDioramaItem.h"
#include "game/diorama/MyDioramaWarning.h"
#include "game/ui/Guides.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float RingRadius = 205;
constexpr float ButtonSize = 108;
constexpr float MoveButtonSize = 120;
/// The ring's centre hangs this far below the object's foot, so that a small object is not hidden by it.
constexpr float RingDrop = 92;
/// The rates, each second, at which the ring settles and its buttons fade.
constexpr float SettleRate = 14;
constexpr float FadeRate = 8;
constexpr float PaleAlpha = 0.45f;
constexpr int TutorialHeldFrames = 30;

/// Clockwise from the top, where a gap leaves the object in sight.
Place OnRing(int sixth) {
  // The six places lie 60 degrees apart, from 30 to 330. Place 0 is thus 102.5 right of the centre
  // and about 177.5 above it, and no button sits at the very top or bottom.
  const float angle = glm::radians(30.0f + 60.0f * sixth);
  return Place::At(Align::Center, Vec2(ButtonSize), RingRadius * Vec2(std::sin(angle), std::cos(angle)));
}

EditButton& AddHoldButton(Node& ring, std::string name, const Place& place, std::string glyph,
                          Color iconColor = Theme::Ink, Color color = Theme::White) {
  Image& face = Widgets::AddPlate(ring, std::move(name), place, color, Corners::Round);
  face.shadow = Theme::FloatShadow;
  face.takesPointer = true;
  // The icon covers the middle 54 percent of the face, about 58 units on a button of 108.
  Widgets::AddIcon(face.GetNode(), "icon", Place::Share(Vec2(0.23f), Vec2(0.77f)), std::move(glyph),
                   iconColor);
  auto& button = face.GetNode().Add<EditButton>();
  button.pressedNode = face.GetNode();
  return button;
}

const Node& CameraNode() {
  return Camera::Main()->GetNode();
}

}  // namespace

EditPanel& EditPanel::Build(Node& area) {
  // The outermost button centres are 2 radii apart across but only 2 cos 30°, or √3, radii apart
  // in height: 410 by about 355. Adding one button size covers the halves that stick out on both
  // sides.
  const Vec2 size = RingRadius * Vec2(2, std::sqrt(3.0f)) + ButtonSize + Theme::Gap;
  Node& ring = Widgets::AddArea(area, "editPanel", Place::At(Align::Center, size));
  ring.SetActive(false);
  auto& panel = ring.Add<EditPanel>();
  panel.closeOnBackButtonDown = false;

  panel.moveXZButton = AddHoldButton(ring, "moveXZButton", Place::Sized(MoveButtonSize, MoveButtonSize),
                                     "open_with", Theme::White, Theme::Teal);
  panel.moveYButton = AddHoldButton(ring, "moveYButton", OnRing(0), "height");
  panel.rotateZButton = AddHoldButton(ring, "rotateZButton", OnRing(1), "rotate_right");
  panel.scaleButton = AddHoldButton(ring, "scaleButton", OnRing(2), "open_in_full");
  panel.removeButton = Widgets::AddIconButton(ring, "removeButton", OnRing(3), "delete", Theme::Coral);
  panel.removeButton->paledNode = nullptr;
  panel.rotateYButton = AddHoldButton(ring, "rotateYButton", OnRing(4), "360");
  Widgets::IconOf(*panel.rotateYButton).GetNode().SetLocalEulerAngles({0, 0, 90});
  panel.rotateXButton = AddHoldButton(ring, "rotateXButton", OnRing(5), "360");

  panel.tutorialGuide = Widgets::AddArea(ring, "tutorialGuide", OnRing(0));
  Guides::AddPointer(*panel.tutorialGuide);
  panel.tutorialGuide->SetActive(false);
  return panel;
}

void EditPanel::SetItem(MyDioramaItem& target) {
  IsDirty = false;
  Item = target;
  // A plate can be raised, scaled and turned by the remaining button, but not slid or turned by
  // these.
  for (const auto& button : {moveXZButton, rotateXButton, rotateYButton}) {
    button->GetNode().SetActive(!target.Data->Is(Category::Plate));
  }
  // The last item's warning goes before the new one is made, so there is never more than one. An
  // effect gets none.
  RemoveWarning();
  if (!target.Data->Is(Category::Effect)) warning = MyDioramaWarning::Create(target);
}

void EditPanel::Close() {
  EndEdit();
  UIPanel::Close();
}

void EditPanel::WaitForTutorialAction(Callback<> onAction) {
  // Stored first, because IsOnTutorial reads it in the lines below. An empty action therefore
  // hides the guide and enables every button again.
  onTutorialAction = std::move(onAction);
  moveYCount = 0;
  tutorialGuide->SetActive(IsOnTutorial());
  for (EditButton* button : HoldButtons()) button->SetInteractable(moveYButton == button || !IsOnTutorial());
  removeButton->SetInteractable(!IsOnTutorial());
}

void EditPanel::OnCreated() {
  // The upward normal makes the drag plane level, at the item's own height.
  moveXZButton->onButtonDown.Connect(this, [this](Vec2 pointer) { Grab(pointer, AxisUp); });
  // Upright and facing the camera, the plane is never seen edge on.
  moveYButton->onButtonDown.Connect(
      this, [this](Vec2 pointer) { Grab(pointer, glm::normalize(CameraNode().Forward() * Vec3(1, 0, 1))); });
  for (const auto& button : {rotateXButton, rotateYButton, rotateZButton, scaleButton}) {
    button->onButtonDown.Connect(this, [this](Vec2 pointer) { startPosition = pointer; });
  }
  moveXZButton->onButtonHeld.Connect(this, &EditPanel::OnMoveXZ);
  moveYButton->onButtonHeld.Connect(this, &EditPanel::OnMoveY);
  rotateXButton->onButtonHeld.Connect(this, &EditPanel::OnRotateX);
  rotateYButton->onButtonHeld.Connect(this, &EditPanel::OnRotateY);
  rotateZButton->onButtonHeld.Connect(this, &EditPanel::OnRotateZ);
  scaleButton->onButtonHeld.Connect(this, &EditPanel::OnScale);
  removeButton->onClick.Connect(this, &EditPanel::OnClickRemoveButton);
}

void EditPanel::OnFrame() {
  if (!Item) return;
  // While the object is moved the ring keeps to it, and so to the finger, even beyond the area.
  if (!moveXZButton->IsPressed() && !moveYButton->IsPressed()) {
    const Vec2 resting = RestingOffset();
    // Each frame covers a share of the way that is left, about 23 percent at 60 frames a second.
    // That alone would never quite arrive, so the last pixel is jumped.
    ringOffset = glm::distance(ringOffset, resting) < 1
                     ? resting
                     : Lerp(ringOffset, resting, SettleRate * Time::Delta());
  }
  FixUIPositionToItem();
  FadeIdleButtons();
}

void EditPanel::OnShow() {
  // The ring appears at its resting place at once, instead of gliding there from where the last
  // item left it.
  ringOffset = RestingOffset();
  FixUIPositionToItem();
}

std::array<EditButton*, 6> EditPanel::HoldButtons() const {
  return {moveXZButton.Get(),  moveYButton.Get(),   rotateXButton.Get(),
          rotateYButton.Get(), rotateZButton.Get(), scaleButton.Get()};
}

void EditPanel::EndEdit() {
  RemoveWarning();
  Item = nullptr;
  // The item and the flag are cleared before the listeners run, so they find the panel already
  // done with the edit.
  onEndEdit.Emit(std::exchange(IsDirty, false));
}

void EditPanel::RemoveWarning() {
  if (warning) TransformHelper::Remove(std::exchange(warning, nullptr)->GetNode());
}

void EditPanel::OnClickRemoveButton() {
  onRemoveItem(*Item);
  Show(false);
}

Vec2 EditPanel::ItemScreenPoint() const {
  return Camera::Main()->WorldToScreen(Item->GetNode().Position());
}

Vec2 EditPanel::RestingOffset() const {
  const Rect area = UiRect::Of(*GetNode().Parent()).ScreenRect();
  const Vec2 reach = UiRect::Of(*this).Size() * Canvas::ScaleFactor() / 2.0f;
  const Vec2 foot = ItemScreenPoint();
  // Pulls the ring's centre back until the whole ring fits, which needs an area at least as large
  // as the ring. At scale 1, with the area starting at 0 and a reach of 240, a foot at height 300
  // would put the centre at 208. It is held at 240, so the offset is -60.
  return glm::clamp(foot - Vec2(0, RingDrop * Canvas::ScaleFactor()), area.Min() + reach,
                    area.Max() - reach) -
         foot;
}

void EditPanel::FixUIPositionToItem() {
  const Node& canvas = GetNode().GetInParents<Canvas>()->GetNode();
  const Vec2 foot = CanvasExtensions::WorldToCanvasPosition(Item->GetNode().Position());
  // The offset is in screen pixels, so it is added after the conversion, where the canvas's scale
  // does not touch it.
  GetNode().SetPosition(canvas.ToWorld(Vec3(foot, 0)) + Vec3(ringOffset, 0));
}

/// Clears the view of the object while a button is held.
void EditPanel::FadeIdleButtons() {
  const bool isAnyHeld = std::ranges::any_of(HoldButtons(), &EditButton::IsPressed);
  const auto fade = [isAnyHeld](const Control& button, bool isHeld) {
    const float idleAlpha = isAnyHeld ? 0 : button.IsInteractable() ? 1 : PaleAlpha;
    const float step = FadeRate * Time::Delta();
    UiGroup& group = UiGroup::Of(button.GetNode());
    // Moves alpha towards its goal by no more than one step, so a full fade takes an eighth of a
    // second.
    group.alpha = std::clamp(isHeld ? 1 : idleAlpha, group.alpha - step, group.alpha + step);
    // Buttons that are fading out stop taking the pointer at once, not when they have vanished.
    group.blocksPointer = isHeld || !isAnyHeld;
  };
  for (const EditButton* button : HoldButtons()) fade(*button, button->IsPressed());
  fade(*removeButton, false);
}

void EditPanel::Grab(Vec2 pointer, Vec3 planeNormal) {
  dragPlane = {Item->GetNode().Position(), planeNormal};
  // Remembers how far the finger is from the item, so that the item does not jump to it. With the
  // item at (400, 300) and the finger at (420, 250) the offset is (-20, 50), and a finger moved to
  // (430, 250) puts the item at (410, 300).
  grabOffset = ItemScreenPoint() - pointer;
}

std::optional<Vec3> EditPanel::DraggedPoint(Vec2 screenPoint) const {
  // The ray is a whole line here: in a flat view the ground may lie behind the camera.
  const Ray ray = Camera::Main()->ScreenRay(screenPoint);
  std::optional<Vec3> point = ray.Meet(dragPlane);
  // Tries the other half of the line. If that misses too, the line runs along the plane, and the
  // callers leave the item where it is.
  if (!point) point = Ray{ray.origin, -ray.direction}.Meet(dragPlane);
  if (!point) return std::nullopt;
  return glm::clamp(*point, -MaxValue, MaxValue);
}

void EditPanel::MoveItem(Vec3 position) {
  Item->GetNode().SetPosition(position);
  IsDirty = true;
  // The ring follows at once, without waiting for the next OnFrame.
  FixUIPositionToItem();
}

void EditPanel::OnMoveXZ(Vec2 pointer) {
  // The height comes from the plane as it was grabbed, so rounding in the intersection cannot make
  // it drift.
  if (const auto point = DraggedPoint(pointer + grabOffset))
    MoveItem({point->x, dragPlane.point.y, point->z});
}

void EditPanel::OnMoveY(Vec2 pointer) {
  const Vec3 position = Item->GetNode().Position();
  // The item's own screen x is used, so sideways motion of the finger has no effect.
  if (const auto point = DraggedPoint({ItemScreenPoint().x, pointer.y + grabOffset.y})) {
    MoveItem({position.x, point->y, position.z});
  }
  // Only tutorial frames are counted, and the action runs on the 31st.
  if (!IsOnTutorial() || ++moveYCount <= TutorialHeldFrames) return;
  // The action is copied and the wait ended before the call, so that the action can itself start a
  // new wait without having it cleared afterwards.
  const Callback<> action = onTutorialAction;
  WaitForTutorialAction({});
  action();
}

Vec2 EditPanel::TakeMotion(Vec2 pointer) {
  IsDirty = true;
  // The pointer becomes the next start, so each frame yields only its own part of the way.
  return (pointer - std::exchange(startPosition, pointer)) * Time::Delta();
}

void EditPanel::Rotate(Vec3 axis, float degrees) {
  Node& node = Item->GetNode();
  // Multiplying from the left turns the item about a world axis, whatever its present rotation.
  // Normalizing keeps rounding errors from building up over many small turns.
  node.SetRotation(glm::normalize(AngleAxis(degrees, axis) * node.Rotation()));
}

void EditPanel::OnRotateX(Vec2 pointer) {
  Rotate(AxisUp, -TakeMotion(pointer).x * RotateSpeed);
}

void EditPanel::OnRotateY(Vec2 pointer) {
  Rotate(CameraNode().Right(), TakeMotion(pointer).y * RotateSpeed * RotateSpeed * Time::Delta());
}

void EditPanel::OnRotateZ(Vec2 pointer) {
  Rotate(CameraNode().Forward(), -TakeMotion(pointer).x * RotateSpeed * RotateSpeed * Time::Delta());
}

void EditPanel::OnScale(Vec2 pointer) {
  // The same amount is added on all three axes, and each is then held within its own limits: an
  // original scale of 2 allows 0.4 to 6.
  const Vec3 scale = Item->GetNode().LocalScale() + TakeMotion(pointer).y * ScaleSpeed;
  Item->SetScale(glm::clamp(scale, Item->originalScale * ScaleMin, Item->originalScale * ScaleMax));
  if (Item->Data->Is(Category::Plate)) onEndScale(*Item);
}

}  // namespace kestrapine
