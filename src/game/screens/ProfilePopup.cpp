/*
 * Builds the profile dialog and runs it from sign-in to the choice of a name and icon. `Build`
 * lays out the nodes and fills the reference fields, `OnCreated` connects the handlers through
 * those fields, and `OnFirstFrame` puts in the player's data, so the three have to run in that
 * order. A new name or icon goes into `PlayData`, is saved, and is then sent by `Publish`, which
 * signs in to the back end first. The state of the game service decides whether the account card
 * shows the nickname field or the hint.
 */
#include "game/screens/ProfilePopup.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/TextInput.h"
#include "game/base/PrefsHelper.h"
#include "game/base/PrefsKeys.h"
#include "game/cloud/GameServiceManager.h"
#include "game/data/AchievementData.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/text/Locale.h"
#include "game/text/Utf16Length.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"
#include "server/Limits.h"
#include "server/Names.h"

namespace kestrapine {
namespace {

using namespace Widgets;

constexpr int IconColumns = 4;
// Four columns have three gaps between them, so the dialog's width less both paddings and three
// gaps is split in four.
constexpr float IconCellSize =
    (Theme::DialogWidth - 2 * Theme::DialogPadding - (IconColumns - 1) * Theme::Gap) / IconColumns;
// Shared by the sign-in hint and the nickname group, which take turns in the account card, so the
// card needs the same room whichever is shown.
constexpr float NameHeight = 144;
constexpr TextStyle FieldHeading = Theme::Small.Colored(Theme::Muted).Aligned(Align::Left);

std::vector<ProfileIconData> IconsInOrder() {
  std::vector<ProfileIconData> icons;
  for (int index = 0; index < std::ssize(GameData::Instance().profileIcons); ++index) {
    // The position in `profileIcons`, written as text, is also the key of the icon's record. An
    // icon without a record gets order 0 and stays in the list.
    const ProfileIconInfo* info = ProfileIconInfo::Get(std::to_string(index));
    icons.push_back({.order = info ? info->order : 0, .index = index});
  }
  // The stable sort keeps icons of equal order in index order. If icons 0, 1 and 2 have order 2,
  // no record and order 1, the list runs 1, 2, 0.
  std::ranges::stable_sort(icons, {}, &ProfileIconData::order);
  return icons;
}

/// Signs in to the back end and then sends a change, whether or not the popup is still open.
void Publish(const std::function<void(DBManager&)>& send) {
  DBManager* backEnd = DBManager::Instance().Get();
  // The callback belongs to the back end, not to the popup that asked. The popup manager is tested
  // before the alert because the answer comes later. When the sign-in fails nothing is sent, and
  // the change stays in the local save.
  backEnd->SignIn(
      {backEnd, [backEnd, send, popups = PopupManager::Instance()](bool success, const Cause& cause) {
         if (success) return send(*backEnd);
         if (popups) popups->Alert(Locale::Get("ui.popup.error.title"), cause.Text());
       }});
}

}  // namespace

void ProfilePopup::Build(Node& node) {
  node.name = "ProfilePopup";
  auto& popup = node.Add<ProfilePopup>();
  Node& card = DialogFrame::BuildCard(popup);
  DialogFrame::AddTitle(card).SetText(Locale::Get("ui.profile.title"));
  popup.BuildAccountCard(card);
  Node& grid = AddGrid(card, "list", Place::Height(0), IconColumns, IconCellSize);
  popup.list = grid.Add<ProfileIconList>();
  ProfileIconListItem::Build(grid);
  DialogFrame::AddCornerCloseButton(popup, card);
}

void ProfilePopup::BuildAccountCard(Node& card) {
  Node& account = MakeColumn(AddCard(card, "account", Place::Height(0).FitHeight()), Insets::All(32));
  Node& service = AddRow(account, "service", Place::Height(Theme::TouchTarget), 16);
  // Every host but iOS, the editor among them, gets the other icon and caption.
  const bool isApple = Application::Settings().host == HostKind::Ios;
  AddIcon(service, "signInIcon", Place::Width(64), isApple ? "bubble_chart" : "sports_esports",
          Theme::Violet);
  AddText(service, "signInText", Place::Flexible(),
          isApple ? "ui.settings.signIn.gamecenter" : "ui.settings.signIn.gps",
          Theme::Small.Aligned(Align::Left));
  // The caption stays empty until `UpdateSignInStatus` sets it on the first frame.
  signInButton = AddButton(service, "signInButton", Place::Width(320), "", ButtonKind::Teal);
  signInButtonText = CaptionOf(*signInButton);
  signInButtonText->style = Theme::Small.OneLine();

  signInHint = AddText(account, "signInHint", Place::Height(NameHeight), "ui.profile.signInHint",
                       Theme::Small.Colored(Theme::Muted))
                   .GetNode();
  nickNameGroup = AddColumn(account, "nickNameGroup", Place::Height(NameHeight), 0);
  AddText(*nickNameGroup, "heading", Place::Flexible(), "ui.profile.nickname", FieldHeading);
  nickNameInputField = AddTextField(*nickNameGroup, "nickNameInputField", Place::Height(Theme::TouchTarget),
                                    "ui.profile.nickname");
  // The field itself holds names to the server's limit; `OnUserNameChanged` tests the minimum but
  // no maximum.
  nickNameInputField->maxCharacters = server::limits::NameLength;
}

void ProfilePopup::OnCreated() {
  Popup::OnCreated();
  signInButton->onClick.Connect(this, &ProfilePopup::SignIn);
  nickNameInputField->onEndEdit.Connect(this, &ProfilePopup::OnUserNameChanged);
  list->onClickItem.Connect(this, &ProfilePopup::OnClickProfileIcon);
  // The back key puts the keyboard away without ending the edit, and the name looks taken.
  onClose.Connect(this, [this] {
    const std::string typed = nickNameInputField->Text();
    // A name that is too short is dropped in silence here, since `OnUserNameChanged` would raise
    // an alert over a popup that is closing.
    if (Utf16Length(typed) >= GameData::Instance().MinNameLength) OnUserNameChanged(typed);
  });
}

void ProfilePopup::OnFirstFrame() {
  UpdateUserName();
  list->ShowList(IconsInOrder());
  UpdateSignInStatus();
}

void ProfilePopup::SignIn() {
  GameServiceManager& service = *GameServiceManager::Instance();
  if (GameServiceManager::IsAuthenticated()) {
    service.Platform().SignOut();
    // Reads the state again at once, so the nickname field gives way to the hint.
    return UpdateSignInStatus();
  }
  PopupManager* popups = PopupManager::Instance().Get();
  // Shown before the request starts: an answer that came at once would otherwise hide it first and
  // leave it standing.
  popups->ShowWaitingPopup();
  service.Authenticate({popups, [popups, self = Ref(this)](bool, const Cause&) {
                          // Runs on success and failure alike, and before the test below, because
                          // the waiting popup has to go even if this one was closed meanwhile.
                          popups->HideWaitingPopup();
                          if (!self) return;
                          // The result passed to the callback is not used; the state is read
                          // afresh from the service.
                          self->UpdateSignInStatus();
                          self->UpdateUserName();
                        }});
}

void ProfilePopup::OnUserNameChanged(const std::string& value) {
  const int minLength = GameData::Instance().MinNameLength;
  // Length is counted in UTF-16 units, not bytes: a Hangul syllable counts as 1, though it takes
  // three bytes in UTF-8, and an emoji beyond the basic plane counts as 2.
  if (Utf16Length(value) < minLength) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.check_nickname.title"),
                                    Locale::Get("ui.popup.check_nickname.msg", minLength));
    return;
  }
  if (!server::IsShowableName(value)) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.check_nickname.refused.title"),
                                    Locale::Get("ui.popup.check_nickname.refused.msg"));
    return;
  }
  // On false the method ends with nothing saved, marked or sent.
  if (!PlayData::SetUserName(value)) return;
  PlayData::SaveData();
  PrefsHelper::Set(PrefsKeys::CHANGED_NICKNAME, 1);
  // The name is read when the sign-in has succeeded, not now, so after two quick edits both
  // requests carry the later name.
  Publish([](DBManager& backEnd) { backEnd.UpdateUserName(PlayData::UserName()); });
}

void ProfilePopup::OnClickProfileIcon(ProfileIconListItem& cell) {
  if (cell.Data.IsLocked()) {
    const AchievementData* required = cell.RequiredAchievement();
    // A locked icon is never selected. Without a required achievement the tap does nothing.
    if (required)
      PopupManager::Instance()->OpenLockedAchievementPopup(*required, Align::Center, {list->GetNode()});
    return;
  }
  if (!PlayData::SetUserIcon(cell.Data.index)) return;
  PlayData::SaveData();
  // The list shows the new choice straight away and does not wait for the back end.
  list->UpdateList();
  Publish([](DBManager& backEnd) { backEnd.UpdateUserIcon(PlayData::UserIcon.Get()); });
}

void ProfilePopup::UpdateSignInStatus() {
  const bool isSignedIn = GameServiceManager::IsAuthenticated();
  signInButtonText->SetText(
      Locale::Get(isSignedIn ? "ui.settings.signIn.connected" : "ui.settings.signIn.disconnected"));
  // The two calls take opposite values, so one of the two nodes is active and the other is not.
  nickNameGroup->SetActive(isSignedIn);
  signInHint->SetActive(!isSignedIn);
}

void ProfilePopup::UpdateUserName() {
  nickNameInputField->SetText(PlayData::UserName());
}

}  // namespace kestrapine
