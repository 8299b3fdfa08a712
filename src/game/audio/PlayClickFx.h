#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "game/audio/SoundIds.h"

namespace kestrapine {

/// Answers a click on its node with a sound and a little pop.
class PlayClickFx : public Component, public ClickHandler {
 public:
  explicit PlayClickFx(SfxClip clickClip = SfxClip::Click_01) : clickClip(clickClip) {}

  SfxClip clickClip;
  /// What pops. Unless set, it is the face of the node's control.
  Ref<Node> targetImage;
  bool showAnimation = true;
  float enlargeScale = 1.2f;
  /// Of each half of the pop.
  float duration = 0.1f;

  void PlaySfx();
  void OnClick(PointerEvent& event) override;

 protected:
  void OnCreated() override;

 private:
  Tween ScaleTo(float share);

  /// The share of its own scale at which the target stands, so that a control's press can scale it too.
  float enlargement = 1;
  Tween pop;
};

}  // namespace kestrapine
