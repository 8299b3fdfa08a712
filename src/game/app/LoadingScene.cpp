#include "engine/ui/StateAnimator.h"
#include "game/app/GameScenes.h"
#include "game/app/LoadingScreenManager.h"
#include "game/app/PlaceOnce.h"
#include "game/audio/PlaySfx.h"
#include "game/audio/SoundManager.h"
#include "game/base/UnLockFPSLimit.h"
#include "game/devtools/AdminManager.h"
#include "game/notices/NotificationManager.h"
#include "game/text/Logo_Locale.h"
#include "game/ui/SceneScaffold.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

Tween Hop(Node& logo) {
  logo.Get<PlaySfx>()->Play();
  return Tween::Sequence(&logo)
      .Append(Tween::Scale(logo, Vec3(1.08f), 0.12f))
      .Append(Tween::Scale(logo, Vec3(1), 0.3f).SetEase(Ease::OutBack));
}

StateAnimator& AddLogo(Node& parent) {
  Node& logo = Widgets::AddArea(parent, "logo", Place::Share({0.1f, 0.77f}, {0.9f, 0.94f}));
  auto& choice = logo.Add<Logo_Locale>();
  choice.logo_en = Widgets::AddPicture(logo, "logo_en", Place::Fill(), "Image/UI/Logo").GetNode();
  choice.logo_kr = Widgets::AddPicture(logo, "logo_kr", Place::Fill(), "Image/UI/Logo_ko").GetNode();
  logo.Add<PlaySfx>().clip = SfxClip::dragEnd;
  return logo.Add<StateAnimator>().AddState("Hop", Hop);
}

}  // namespace

void GameScenes::BuildLoading(Node& root) {
  // The music is mastered quietly, so it plays at full volume.
  if (auto* sound = PlaceOnce<SoundManager>(root)) sound->MusicVolume = 1;
  PlaceOnce<NotificationManager>(root);
  PlaceOnce<AdminManager>(root);

  // Loading advances a step each frame.
  root.AddChild("UnLockFPSLimit").Add<UnLockFPSLimit>();
  // Before the screen, so that it stills the logo before that can hop.
  auto& manager = root.AddChild("LoadingScreenManager").Add<LoadingScreenManager>();
  Node& screen = SceneScaffold::Build(root).safeArea;
  manager.poster = DioramaPoster::Build(screen);
  manager.progressBar = Widgets::AddProgressBar(*manager.poster.card, "progressBar", Place::Height(28));
  manager.loadingText = Widgets::AddLabel(*manager.poster.card, "loadingText", Place::Height(48), "",
                                          Theme::Small.Colored(Theme::Muted));
  manager.logoAnimator = AddLogo(screen);
  // Opaque from the start, so that the one frame of the first opening shows no picture of its own.
  manager.fadeOverlay = Widgets::AddBackdrop(screen, "fadeOverlay");
}

}  // namespace kestrapine
