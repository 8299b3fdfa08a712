#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/ui/DioramaPoster.h"

namespace kestrapine {

class StateAnimator;

/// The loading scene's controller. Its first opening builds the game's data and decides where the player
/// starts; every later one loads the scene that was asked for.
class LoadingScreenManager : public Component {
 public:
  DioramaPoster poster;
  Ref<Label> loadingText;
  Ref<Image> progressBar;
  Ref<Image> fadeOverlay;
  Ref<StateAnimator> logoAnimator;
  /// In seconds.
  float waitOnLoadEnd = 0.25f;
  float fadeDuration = 0.25f;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

 private:
  /// Tells the player what stands in the way, and quits when the message is closed.
  void CannotStart(const std::string& fault);
  void LoadDioramaIcon();
  void StartGame();
  static void ChooseFirstScene();
  Routine LoadAsync(std::string sceneName);
  void UpdateLoading(float progress);
};

}  // namespace kestrapine
