/*
 * Fetches the notice and shows it in a dialog as high as its text allows.
 * PopupManager::ShowNoticePopup gets the data through NoticeManager and creates the popup only on
 * success. Closing it stores the dates that NoticeManager::CheckShow reads at a later scene start.
 */
#include "game/notices/NoticePopup.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/base/PrefsKeys.h"
#include "game/notices/NoticeManager.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float MaxMessageHeight = 720;
constexpr float IconSize = 96;

}  // namespace

void PopupManager::ShowNoticePopup(bool forceShow) {
  NoticeManager& notices = *NoticeManager::Instance();
  // Forced, the player sees the wait and any error; unforced, a failed download stays silent.
  if (forceShow) ShowWaitingPopup();
  notices.GetNoticeData(
      {this, [this, &notices, forceShow](bool downloaded) {
         if (forceShow) HideWaitingPopup();
         if (downloaded)
           return CreatePopup<NoticePopup>(NoticePopup::Build).ShowNotice(notices.data.NoticeText());
         if (forceShow) AlertError("notice");
       }});
}

void NoticePopup::Build(Node& node) {
  using namespace Widgets;
  node.name = "NoticePopup";
  auto& popup = node.Add<NoticePopup>();
  Node& card = DialogFrame::BuildCard(popup);
  popup.windowRect = UiRect::Of(card);
  AddIcon(card, "icon", Place::Height(IconSize), "campaign", Theme::Coral);
  // titleText, messageText and closeButton are inherited through DialogPopup.
  popup.titleText = DialogFrame::AddTitle(card);
  popup.messageView = AddVerticalList(card, "messageView", Place::Height(MaxMessageHeight), {});
  popup.messageText = AddLabel(*popup.messageView->content, "messageText", Place::Height(0).FitHeight());

  Node& buttons = DialogFrame::AddButtonRow(card);
  popup.showTodayButton = AddButton(buttons, "showTodayButton", Place::Flexible(1.7f),
                                    "ui.popup.notice.not_today", ButtonKind::Secondary);
  popup.closeButton = AddButton(buttons, "closeButton", Place::Flexible(), "ui.btn.ok");
}

void NoticePopup::ShowNotice(const std::string& text) {
  SetTitle(Locale::Get("ui.settings.notice"));
  SetMessage(text.empty() ? Locale::Get("ui.popup.notice.empty.msg") : text);
  // The label's height follows from its text, so the layout must run before it is measured. A
  // message 300 high gives a view of 300, one of 1500 a view of 720 that scrolls. The second pass
  // fits the card to the new height.
  windowRect->UpdateLayout();
  const float height = std::min(UiRect::Of(*messageText).Size().y, MaxMessageHeight);
  UiRect& view = UiRect::Of(*messageView);
  view.SetSize({view.Size().x, height});
  windowRect->UpdateLayout();
  Show();
}

void NoticePopup::Close() {
  NoticeManager::StoreNow(PrefsKeys::LAST_NOTICE_CHECK_DATE);
  DialogPopup::Close();
}

void NoticePopup::OnCreated() {
  DialogPopup::OnCreated();
  showTodayButton->onClick.Connect(this, &NoticePopup::DoNotShowToday);
}

void NoticePopup::DoNotShowToday() {
  Log::Info("DoNotShowDate: {}", NoticeManager::StoreNow(PrefsKeys::DO_NOT_SHOW_DATE));
  // Closing stores its own date too, so both dates are set after a refusal.
  Close();
}

}  // namespace kestrapine
