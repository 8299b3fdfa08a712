/*
 * Asks before a save is copied to the cloud or back, and shows both copies side by side for
 * comparison. OpenCloudPopup sets the direction in save, Confirm fills in the two copies and the
 * arrow, and OnClickConfirmButton starts the transfer through GameServiceManager. Both copies may
 * be absent or unreadable, which is an empty optional in either case.
 */
#include "game/cloud/CloudPopup.h"

#include "engine/device/Prefs.h"
#include "game/cloud/GameServiceManager.h"
#include "game/cloud/SaveDataInfoUI.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float ArrowSize = 72;

std::optional<SaveData> IfReadable(const Result<SaveData>& read) {
  return read ? std::optional(*read) : std::nullopt;
}

std::optional<SaveData> GetLocalData() {
  // Reads the text last written to Prefs, not the game's state in memory, so progress that has not
  // been saved yet does not count.
  const std::string text = Prefs::GetString(PlayData::SaveFileName);
  Log::Warning("{}", text.empty() ? "No Save Data!!" : "GetLocalData");
  return text.empty() ? std::nullopt : IfReadable(SaveData::LoadFromString(text));
}

std::optional<SaveData> GetCloudData() {
  const std::optional<std::string>& bytes = GameServiceManager::Instance()->Platform().GetBytes();
  Log::Warning("{}", bytes ? "GetCloudData" : "No data saved to the cloud yet...");
  return bytes ? IfReadable(PlayData::LoadDataFromBytes(*bytes)) : std::nullopt;
}

/// Asks again when the cloud's copy has come further.
void SaveToCloud(const SaveData& local) {
  // Bound to the manager and not to the popup, so it can run at once or be handed to a second
  // question that may outlast this popup.
  const Callback<> write(GameServiceManager::Instance().Get(), &GameServiceManager::SaveToCloud);
  const std::optional<SaveData> cloud = GetCloudData();
  // Only a higher cloud level needs a question: cloud 12 against local 9 asks, while 9 against 9
  // writes at once, as does a cloud without a readable copy.
  if (!cloud || cloud->level <= local.level) return write();
  PopupManager::Instance()->Confirm(
      Locale::Get("ui.popup.cloud.overwrite.title"), Locale::Get("ui.popup.cloud.overwrite.msg"),
      Locale::Get("ui.btn.overwrite.yes"), Locale::Get("ui.btn.overwrite.no"), write);
}

Node& AddArrow(Node& column, std::string name, std::string glyph) {
  return Widgets::AddIcon(column, std::move(name), Place::Height(ArrowSize), std::move(glyph), Theme::Coral)
      .GetNode();
}

}  // namespace

CloudPopup& PopupManager::OpenCloudPopup(bool toSave) {
  auto& popup = CreatePopup<CloudPopup>(CloudPopup::Build);
  // Must come before Confirm, which reads it to choose the arrow. The callback passed there is
  // empty because OnClickConfirmButton does the work itself.
  popup.save = toSave;
  const std::string key = toSave ? "ui.settings.cloud.saveconfirm" : "ui.settings.cloud.loadconfirm";
  popup.Confirm(Locale::Get(key + ".title"), Locale::Get(key + ".msg"), "", "", {});
  return popup;
}

void CloudPopup::Build(Node& node) {
  node.name = "CloudPopup";
  auto& popup = node.Add<CloudPopup>();
  Node& copies = Widgets::AddColumn(DialogFrame::BuildConfirm(popup), "copies", Place::Height(0).FitHeight(),
                                    Theme::Gap / 2);
  // The cloud stands above the arrows and the device below them, so up means saving and down means
  // loading. Changing the order would turn the arrows' meaning round.
  popup.cloudSaveInfoUI = SaveDataInfoUI::Build(copies, "cloudSaveInfoUI", "cloud");
  popup.arrowUp = AddArrow(copies, "arrowUp", "arrow_upward");
  popup.arrowDown = AddArrow(copies, "arrowDown", "arrow_downward");
  popup.localSaveInfoUI = SaveDataInfoUI::Build(copies, "localSaveInfoUI", "smartphone");
}

void CloudPopup::Confirm(const std::string& title, const std::string& message,
                         const std::string& confirmCaption, const std::string& cancelCaption,
                         Callback<> confirmed) {
  arrowUp->SetActive(save);
  arrowDown->SetActive(!save);
  localSaveInfoUI->UpdateUI(GetLocalData());
  cloudSaveInfoUI->UpdateUI(GetCloudData());
  ConfirmPopup::Confirm(title, message, confirmCaption, cancelCaption, std::move(confirmed));
}

void CloudPopup::OnCreated() {
  ConfirmPopup::OnCreated();
  cloudSaveInfoUI->SetTitle(Locale::Get("ui.settings.cloud"));
  localSaveInfoUI->SetTitle(Locale::Get("ui.settings.localsave"));
}

// The local copy is read again here, and so is the cloud's when saving, so the decision rests on
// the data at the time of the tap and not on what the popup showed.
void CloudPopup::OnClickConfirmButton() {
  if (!save) {
    GameServiceManager::Instance()->LoadFromCloud();
  } else if (const std::optional<SaveData> local = GetLocalData()) {
    SaveToCloud(*local);
  } else {
    // Returns before the base handler, so without a readable local save nothing is sent and the
    // confirmation does not go through.
    return Log::Warning("No local data!");
  }
  // Also runs when SaveToCloud has only asked its second question; this popup does not wait for
  // the answer.
  ConfirmPopup::OnClickConfirmButton();
}

}  // namespace kestrapine
