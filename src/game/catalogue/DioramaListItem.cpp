/*
 * Shows one diorama's card and decides what a tap on it does. OnInit sets what belongs to the row
 * itself, such as name, picture and price, while UpdateUI sets what follows the player's progress.
 * A tap ends in a preview offer, a purchase, a hint at the missing level, or the panel's
 * loadDiorama callback.
 */
#include "game/catalogue/DioramaListItem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/catalogue/CatalogueView.h"
#include "game/catalogue/DioramaGroupView.h"
#include "game/catalogue/DioramaListUIPanel.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/HighlightImage.h"
#include "game/ui/MessagePopup.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

constexpr float ToastDuration = 1.5f;
constexpr float WobbleDuration = 1.7f;
constexpr float MinTilt = -2;
constexpr float MaxTilt = 3;

}  // namespace

void DioramaListItem::UpdateUI() {
  const std::optional<PuzzleState> state = PlayData::GetState(Data.ID);
  const bool isComplete = state && state->IsComplete();
  progressText->SetText(state && !isComplete ? fmt::format("{}%", state->progress) : "");
  // The share of the icon still to be painted: progress 30 gives 0.7, and a diorama without a
  // state gives 1. Clamping keeps a progress outside 0 to 100 from leaving that range.
  icon->unpainted = state ? 1 - std::clamp(state->progress, 0, 100) / 100.0f : 1;
  completeIcon->SetActive(isComplete);
  lockIcon->SetActive(Data.IsLock() && !OpensAtATap());
  readyIcon->SetActive(Data.IsLock() && OpensAtATap());
  UpdateRotate();
}

void DioramaListItem::OnClickButton() {
  ListItemRenderer::OnClickButton();
  if (const DioramaInfo* info = Data.Info()) {
    // The order of these checks decides the outcome. An unopened diorama is never offered for
    // sale, and a priced one is offered before the level is compared, so buying it does not depend
    // on the player's level. A row without an info skips them all.
    if (!info->isOpen || info->isComingSoon) return OfferPreview();
    if (IsForSale()) {
      PopupManager::Instance()->ConfirmUnlockDiorama(*info, {this, &DioramaListItem::LoadDiorama});
      return;
    }
    if (PlayData::CurrentLevel() < Data.Level()) {
      MessagePopup* toast = PopupManager::Instance()->ShowMessage(
          Locale::Get("achievement.level.desc", Data.Level()), ToastDuration);
      // ShowMessage may give no toast. HighlightIncompletedAfter accepts null as well, and then
      // points without waiting for this one.
      if (toast) toast->KeepClearOf({GetNode()});
      return Panel().HomeListUI().HighlightIncompletedAfter(toast);
    }
  }
  // An unlocked diorama must not reach UnlockAndLoadDiorama, which would set its progress back to
  // 0.
  if (PlayData::IsUnlockedDiorama(Data.ID)) return LoadDiorama();
  UnlockAndLoadDiorama();
}

void DioramaListItem::Highlight(bool selected) {
  isHighlighted = selected;
  if (selected) {
    highlighter->Highlight(Tween::Forever);
  } else {
    highlighter->Stop();
  }
}

void DioramaListItem::OnCreated() {
  ListItemRenderer::OnCreated();
  Locale::languageChangeEvent.Connect(this, &DioramaListItem::UpdateName);
}

void DioramaListItem::OnFrame() {
  // Closing the group stops the highlighter, but the tutorial still waits for this very cell.
  if (isHighlighted && !highlighter->IsPlaying()) Highlight(true);
}

void DioramaListItem::OnInit() {
  GetNode().name = "item(" + Data.ID + ")";
  // Also clears isHighlighted; if it stayed set, OnFrame would start the highlighter again for the
  // new row.
  Highlight(false);
  iconBackground->color = CatalogueView::BackgroundOf(Data.ID);
  icon->texture = Data.GetSprite();
  sideViewIcon->SetActive(DioramaData::Contains(Data.ID) && DioramaData::Get(Data.ID).isSideView);
  UpdateName();

  const DioramaInfo* info = Data.Info();
  eventIcon->SetActive(info && info->IsTimeOnEvent());
  extraText->GetNode().Parent()->SetActive(info && info->isComingSoon);
  unlockPriceText->GetNode().Parent()->SetActive(IsForSale());
  if (!info) return;
  unlockPriceText->SetText(std::to_string(info->unlockPrice));
  ShowDifficulty(*info);
}

void DioramaListItem::UpdateName() {
  nameText->SetText(Data.Info() ? Data.Name() : Data.ID);
}

void DioramaListItem::UpdateRotate() {
  const auto turn = [this](float degrees) {
    tilt = degrees;
    GetNode().SetLocalEulerAngles({0, 0, degrees});
  };
  // Both tweens would write the same tilt, so the old one has to end first. The new one starts
  // from the present tilt, which avoids a jump, and the elastic ease swings past its target before
  // it settles.
  wobble.Kill();
  wobble = Tween::To(
               this, [this] { return tilt; }, turn, Random::Range(MinTilt, MaxTilt), WobbleDuration)
               .SetEase(Ease::OutElastic);
}

void DioramaListItem::ShowDifficulty(const DioramaInfo& info) {
  const int stars = static_cast<int>(info.difficulty);
  // Difficulties count from 1 and the icons from 0, so difficulty 3 takes icon 2. The width
  // becomes that many times the height, 120 by 40 for a height of 40; the height stays as it is,
  // so repeated calls do not add up.
  difficulty->texture = GameData::Instance().DifficultyIcons.at(stars - 1).Load();
  UiRect& rect = difficulty->GetRect();
  rect.SetSizeDelta(Vec2(stars, 1) * rect.SizeDelta().y);
}

bool DioramaListItem::IsForSale() const {
  return Data.Info() && Data.Info()->unlockPrice > 0 && !PlayData::IsUnlockedDiorama(Data.ID);
}

// Repeats the conditions that OnClickButton tests for a row with an info. The two must change
// together, or the play mark would promise something else than the tap does.
bool DioramaListItem::OpensAtATap() const {
  const DioramaInfo* info = Data.Info();
  return info && info->isOpen && !info->isComingSoon && !IsForSale() &&
         PlayData::CurrentLevel() >= Data.Level();
}

DioramaListUIPanel& DioramaListItem::Panel() const {
  return *Ref(GetNode().GetInParents<DioramaListUIPanel>());
}

void DioramaListItem::LoadDiorama() {
  Panel().loadDiorama(Data.ID);
}

void DioramaListItem::UnlockAndLoadDiorama() {
  // The state is written before the save so that the save includes the unlock, and both come
  // before the puzzle is loaded.
  PlayData::SetState(Data.ID, 0, std::nullopt);
  PlayData::AutoSave();
  AnalyticsManager::LogEvent("diorama_unlock", "id", Data.ID);
  LoadDiorama();
}

void DioramaListItem::OfferPreview() {
  // Outside debug builds, a tap on an unopened or coming diorama does nothing.
  if (!Application::IsDebug()) return;
  PopupManager::Instance()->Confirm("[DEV]", "테스트 하시겠습니까?", "", "",
                                    {this, &DioramaListItem::LoadDiorama});
}

}  // namespace kestrapine
