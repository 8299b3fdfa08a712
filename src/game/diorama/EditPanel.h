#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/math/Ray.h"
#include "game/ui/UIPanel.h"

namespace kestrapine {

class Button;
class EditButton;
class MyDioramaItem;
class MyDioramaWarning;
class UiRect;

/// The ring of buttons at the selected object, which move, turn, scale and remove it.
class EditPanel : public UIPanel {
 public:
  float RotateSpeed = 60;
  float ScaleSpeed = 1;
  /// In multiples of the object's original scale.
  float ScaleMin = 0.2f;
  float ScaleMax = 3;
  /// No move takes a coordinate further from 0.
  float MaxValue = 50;

  Callback<MyDioramaItem&> onRemoveItem;
  /// After each step of scaling a plate.
  Callback<MyDioramaItem&> onEndScale;
  /// Tells whether the object was changed.
  Signal<bool> onEndEdit;
  bool IsDirty = false;

  /// Adds a hidden panel that keeps inside `area`.
  static EditPanel& Build(Node& area);

  /// Forgets whether the last object was changed.
  void SetItem(MyDioramaItem& target);
  void Close() override;

  /// Until the vertical move has been held for half a second, nothing else answers. An empty action ends
  /// the wait.
  void WaitForTutorialAction(Callback<> onAction);
  bool IsOnTutorial() const { return static_cast<bool>(onTutorialAction); }

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnShow() override;

 private:
  std::array<EditButton*, 6> HoldButtons() const;
  void EndEdit();
  void RemoveWarning();
  void OnClickRemoveButton();

  Vec2 ItemScreenPoint() const;
  Vec2 RestingOffset() const;
  void FixUIPositionToItem();
  void FadeIdleButtons();

  void Grab(Vec2 pointer, Vec3 planeNormal);
  std::optional<Vec3> DraggedPoint(Vec2 screenPoint) const;
  void MoveItem(Vec3 position);
  void OnMoveXZ(Vec2 pointer);
  void OnMoveY(Vec2 pointer);

  /// The pointer's way since the last frame, times this frame's length.
  Vec2 TakeMotion(Vec2 pointer);
  void Rotate(Vec3 axis, float degrees);
  void OnRotateX(Vec2 pointer);
  void OnRotateY(Vec2 pointer);
  void OnRotateZ(Vec2 pointer);
  void OnScale(Vec2 pointer);

  Ref<EditButton> moveXZButton;
  Ref<EditButton> moveYButton;
  Ref<EditButton> rotateXButton;
  Ref<EditButton> rotateYButton;
  Ref<EditButton> rotateZButton;
  Ref<EditButton> scaleButton;
  Ref<Button> removeButton;
  Ref<Node> tutorialGuide;

  Ref<MyDioramaItem> Item;
  Ref<MyDioramaWarning> warning;
  /// In screen pixels: from the object to the ring's centre, and from the moving finger to the object.
  Vec2 ringOffset{0};
  Vec2 grabOffset{0};
  Plane dragPlane;
  /// The pointer in the last frame of a turn or a scaling.
  Vec2 startPosition{0};

  Callback<> onTutorialAction;
  int moveYCount = 0;
};

}  // namespace kestrapine
