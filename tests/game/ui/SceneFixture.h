#pragma once

#include "engine/ui/UiRect.h"
#include "game/data/GameDataManager.h"
#include "game/ui/CaptureAndBlurUI.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneScaffold.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

/// The game's tables and texts, and a scene with nothing on its scaffold.
class SceneFixture : public EngineFixture {
 protected:
  SceneFixture() : EngineFixture(WithBakedAssets()) {
    engine.SetDrawing(false);
    GameDataManager::Instance()->Initialize();
    Scenes::Root().AddChild("scene", [this](Node& root) { screen = SceneScaffold::Build(root).safeArea; });
    CaptureAndBlurUI::InitCameras();
    popups = PopupManager::Instance();
    Step();
  }

  static Vec2 CenterOf(const Component& component) { return UiRect::Of(component).ScreenRect().Center(); }

  /// Lets an opening or closing animation end.
  void Settle() { Wait(0.4); }

  std::size_t PopupCount() const { return popups->popupUILayerOverlay->Children().size(); }

  Ref<Node> screen;
  Ref<PopupManager> popups;
};

}  // namespace kestrapine
