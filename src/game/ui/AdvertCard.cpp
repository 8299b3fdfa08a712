/*
 * Runs a rewarded advert as a popup with a countdown. Present builds the card and hands it the
 * showing; once the card is shown, the time bar and the CountDown routine run side by side for the
 * same number of seconds, and the end of the countdown earns the reward.
 */
#include "game/ui/AdvertCard.h"

#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "platform/adverts/RewardedAd.h"

namespace kestrapine {

bool AdvertCard::Present(std::shared_ptr<platform::AdvertShowing> showing) {
  const Ref<PopupManager> popups = PopupManager::Instance();
  // The callback takes a local by reference, so it has to run before Present returns.
  if (popups) popups->OpenPopup([&showing](Node& node) { Build(node).showing = std::move(showing); });
  return popups != nullptr;
}

void AdvertCard::OnShow() {
  poster.ShowAnyDiorama();
  // Linear, so that the bar keeps pace with the seconds in the label.
  timeBar->FillTo(1, platform::AdvertShowing::Seconds).SetEase(Ease::Linear);
  Start(CountDown());
}

AdvertCard& AdvertCard::Build(Node& node) {
  node.name = "AdvertCard";
  auto& card = node.Add<AdvertCard>();
  card.doNotChangeSize = true;
  card.poster = DioramaPoster::Build(node);
  card.timeBar = Widgets::AddProgressBar(*card.poster.card, "timeBar", Place::Height(28));
  card.countdownText = Widgets::AddLabel(*card.poster.card, "countdownText", Place::Height(48), "",
                                         Theme::Small.Colored(Theme::Muted).OneLine());

  const Place tagPlace = Place::At(Align::TopLeft, {0, Theme::PillHeight}, {Theme::Margin, 52}).FitWidth();
  Node& tag = Widgets::MakeRow(Widgets::AddPill(node, "tag", tagPlace), Insets::Sides(Theme::Margin));
  Widgets::AddText(tag, "tagText", Place::Width(0).FitWidth(), "ui.ad.tag", Theme::Small.OneLine());
  card.closeButton = Widgets::AddIconButton(
      node, "closeButton", Place::At(Align::TopRight, Theme::RoundButton, Vec2(Theme::Margin)), "close");
  return card;
}

Routine AdvertCard::CountDown() {
  // The label goes from Seconds down to 1 and never shows 0.
  for (int left = platform::AdvertShowing::Seconds; left > 0; --left) {
    countdownText->SetText(Locale::Get("ui.ad.countdown", left));
    co_await Seconds(1);
  }
  // Before Hide, because the showing goes with the card.
  showing->EarnReward();
  Hide();
}

}  // namespace kestrapine
