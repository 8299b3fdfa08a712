/*
 * Runs the show as one routine that starts tweens and waits between them. The camera's glide, the
 * model's turn and the backdrop's blend run side by side, while the routine times the fireworks
 * and the return to the usual look. Control comes back in two callbacks, not at the routine's end:
 * the finished turn enables the camera handler, and the closed photograph lets the player leave.
 */
#include "game/puzzle/CompletionShow.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManager.h"
#include "game/data/DioramaData.h"
#include "game/puzzle/EffectManager.h"
#include "game/puzzle/EnvManager.h"
#include "game/puzzle/PuzzleCameraHandler.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleUI.h"

namespace kestrapine {

Routine CompletionShow::PlayCompleteEffect(PuzzleManager& manager) {
  EnvManager& environment = *EnvManager::Instance();
  Camera& camera = *Camera::Main();
  // These references are held across the waits, so the camera and the model must last until the
  // routine ends.
  Node& model = *manager.puzzle->currentModel;

  // The glide moves the camera itself from here on; the handler is enabled again when TurnModel's
  // tween completes.
  manager.cameraHandler->SetEnabled(false);
  environment.SetLight(manager.Data->light);
  SoundManager::Instance()->StopBGMwithFade(2);
  Tween::To(&camera, camera.orthographicSize, manager.CameraSize(), 0.5f);
  manager.ui->Fade(0, 1);
  co_await Seconds(0.5);

  SoundManager::PlaySfx(SfxClip::ColoringCompleteAll);
  GlideCamera(manager);
  TurnModel(manager);
  environment.SetBackground(manager.Data->background);
  // Comes after SetBackground, because the blend works on the backdrop that is in place when it
  // starts.
  environment.FadeBackground(manager.BackgroundFadeInTime, manager.BackgroundFadeDuration);
  environment.LoadRenderSettings(environment.finishPostProcess);
  OfferPhotograph(manager);

  const float fireworksAt = manager.BackgroundFadeInTime - 0.5f;
  // The moment at which the backdrop begins to blend back. With a fade-in of 3 and a duration of
  // 10, the fireworks start at 2.5 and daybreak at 7: the waits are 2.5, then 7 - 1 - 2.5 = 3.5,
  // then 1.
  const float daybreakAt = manager.BackgroundFadeDuration - manager.BackgroundFadeInTime;
  co_await Seconds(fireworksAt);
  EffectManager::Instance()->PlayCompleteFx(model);

  co_await Seconds(daybreakAt - 1 - fireworksAt);
  manager.cameraHandler->FocusCamera(model.Position(), manager.ViewportCenterPosition, 2);

  co_await Seconds(1);
  manager.LoadRenderSettings();
  SoundManager::Instance()->PlayRandomPuzzleBGM(SoundStartMode::FadeUp_Start);
}

void CompletionShow::GlideCamera(PuzzleManager& manager) {
  Node& camera = Camera::Main()->GetNode();
  const Vec3 target = manager.puzzle->currentModel->Position();
  const float depth = Camera::Main()->WorldToViewport(target).z;
  // The turn is paced by t, the move by the seconds added up in `time`, so the lambda is mutable
  // and keeps its state between steps. The target, the depth and the first angles stay as they
  // were at the start.
  const auto glide = [&manager, &camera, target, depth, from = camera.EulerAngles(),
                      time = 0.0f](float t) mutable {
    camera.SetEulerAngles(Lerp(from, manager.QuarterViewEulerAngles, t));
    time += Time::Delta();
    const Vec3 goal =
        manager.cameraHandler->FocusedPosition(target, manager.OnCompleteEffectCenterPosition, depth);
    camera.SetPosition(Lerp(target, goal, time));
  };
  Tween::Run(&manager, manager.CompleteCameraFocusDuration, glide);
}

void CompletionShow::TurnModel(PuzzleManager& manager) {
  Node& model = *manager.puzzle->currentModel;
  const float angle = AngleBetween(model.Rotation(), NoRotation);
  // A model that already faces the front turns a little all the same.
  const Quat goal = angle < 1 ? FromEuler({0, -25, 0}) : NoRotation;
  // A larger turn takes longer: an angle of 180 takes 180 / 120 + 4 = 5.5 seconds, and the small
  // turn of a model that faces the front about 4.
  Tween::Rotate(model, goal, angle / 120 + 4).SetEase(Ease::InOutSine).OnComplete(&manager, [&manager] {
    manager.cameraHandler->SetEnabled(true);
  });
}

void CompletionShow::OfferPhotograph(PuzzleManager& manager) {
  const auto onClosed = [&manager] {
    manager.IsReadyToBackToMain = true;
    manager.ui->ShowBackButton(true);
    manager.ShowSpecialItemListIf();
  };
  manager.ui->ReadyScreenshot({&manager, onClosed});
}

}  // namespace kestrapine
