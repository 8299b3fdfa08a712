/*
 * Shows the waiting gifts in a scrolling list, with a spinner while they are fetched and a notice
 * when there are none. OnFirstFrame asks GiftManager for the list, which ends in ShowGifts or in
 * OnFetchFailed. A tap goes to GiftManager::Receive, and once the reward has been seen ShowGifts
 * runs again with the shortened list. The gifts themselves stay with GiftManager; the popup only
 * displays them.
 */
#include "game/notices/GiftBoxPopup.h"

#include "engine/ui/ScrollView.h"
#include "game/notices/GiftManager.h"
#include "game/online/Cause.h"
#include "game/text/Locale.h"
#include "game/ui/DialogFrame.h"
#include "game/ui/LoadingSpinner.h"
#include "game/ui/PopupManager.h"
#include "game/ui/Widgets.h"

namespace kestrapine {
namespace {

constexpr float Width = 960;
// Used by both the notice and Pictures, so that the picture declared is the one shown.
constexpr const char* EmptyPicture = "Image/UI/Icon/Shop/welcomeGift";
/// Shows part of a fourth row, so that a longer list looks as if it scrolls.
constexpr float ListHeight = 720;

Node& AddEmptyNotice(Node& body) {
  Node& notice =
      Widgets::AddColumn(body, "noListLabel", Place::Fill().InsetX(Theme::Margin), Theme::Gap, Align::Center);
  Node& disc =
      Widgets::AddPlate(notice, "disc", Place::Sized(300, 300), Theme::Lilac, Corners::Round).GetNode();
  Widgets::AddPicture(disc, "picture", Place::Fill(44), EmptyPicture);
  Widgets::AddText(notice, "titleText", Place::Height(0).FitHeight(), "ui.gift.none.title", Theme::Heading);
  Widgets::AddText(notice, "messageText", Place::Height(0).FitHeight(), "ui.gift.none.msg",
                   Theme::Body.Colored(Theme::Muted));
  // Hidden until ShowGifts knows that the list is empty; otherwise it would show behind the
  // spinner during the fetch.
  notice.SetActive(false);
  return notice;
}

}  // namespace

void GiftBoxPopup::Build(Node& node) {
  node.name = "GiftBoxPopup";
  auto& popup = node.Add<GiftBoxPopup>();
  Node& card = DialogFrame::BuildCard(popup, Width);
  DialogFrame::AddTitle(card).SetText(Locale::Get("ui.gift.title"));
  DialogFrame::AddCornerCloseButton(popup, card);

  Node& body = Widgets::AddArea(card, "body", Place::Height(ListHeight));
  // The list reaches past the body, to leave room for the shadows of its cards.
  const Insets shadows = Insets::Sides(Theme::Gap, 12);
  ScrollView& scroll = Widgets::AddVerticalList(body, "list", Place::Fill().InsetX(-shadows.left), shadows);
  GiftBoxListItem::Build(*scroll.content);
  popup.list = scroll.content->Add<GiftBoxList>();
  popup.list->ResetAnchoredPosition = false;
  popup.noListLabel = AddEmptyNotice(body);
  popup.loadingSpinner = LoadingSpinner::Build(body, 96, Theme::Teal).GetNode();
}

std::vector<SpriteAsset> GiftBoxPopup::Pictures() {
  return {{EmptyPicture}};
}

void GiftBoxPopup::OnCreated() {
  Popup::OnCreated();
  list->onClickItem.Connect(this, &GiftBoxPopup::OnClickItem);
}

void GiftBoxPopup::OnFirstFrame() {
  if (PopupManager::Instance()->ShowRequiredConnectionIf()) return Hide();
  // With a list fetched less than IntervalSeconds ago, ShowGifts runs before GetList returns.
  GiftManager::Instance()->GetList({this, &GiftBoxPopup::ShowGifts}, {this, &GiftBoxPopup::OnFetchFailed});
}

void GiftBoxPopup::ShowGifts(const std::vector<GiftBoxData>& gifts) {
  loadingSpinner->SetActive(false);
  list->ShowList(gifts);
  noListLabel->SetActive(gifts.empty());
}

void GiftBoxPopup::OnFetchFailed(const Failure& failure) {
  Hide();
  // Asked::Other gives the general wording: a "not found" answer, for instance, is told as a
  // server error.
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"),
                                  Cause::Of(failure, Cause::Asked::Other).Text());
}

void GiftBoxPopup::OnClickItem(GiftBoxListItem& item) {
  // Receive ignores the tap while another gift is being received, and the list then stays as it
  // is. Otherwise DataList is read when the callback runs, after the gift has been taken out.
  GiftManager::Instance()->Receive(item.Data,
                                   {this, [this] { ShowGifts(GiftManager::Instance()->DataList()); }});
}

}  // namespace kestrapine
