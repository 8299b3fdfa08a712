/*
 * Builds popups from node templates, puts them on a layer and tears them down through their own
 * `onClose` signal. Apart from rehearsals, each one goes through `PlacePopup`, which leaves it
 * unshown so that the caller can set it up first. When `onClose` fires, `RemovePopup` takes it off
 * the back key's stack and destroys it. Work that outlasts a call runs as a routine, which notices
 * that a toast has gone when its `Ref` turns empty.
 */
#include "game/ui/PopupManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/data/AchievementData.h"
#include "game/player/PlayData.h"
#include "game/text/Locale.h"
#include "game/ui/BackButtonHandler.h"
#include "game/ui/CaptureAndBlurUI.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/LockedAchievementPopup.h"
#include "game/ui/WaitingPopup.h"
#include "platform/network/Network.h"

namespace kestrapine {

Popup& PopupManager::Alert(const std::string& title, const std::string& message, Callback<> onClose) {
  return CreatePopup<DialogPopup>(alertPopupPrefab, std::move(onClose)).Show(title, message);
}

// With the default title, the error "required_connection" looks up "ui.popup.error.title" and
// "ui.popup.error.required_connection".
void PopupManager::AlertError(const std::string& error, Callback<> onClose, const std::string& title) {
  Alert(Locale::Get("ui.popup." + title), Locale::Get("ui.popup.error." + error), std::move(onClose));
}

void PopupManager::AlertBuyFail(const std::string& error, Callback<> onClose) {
  Alert(Locale::Get("ui.popup.buy_failed.title"), Locale::Get("ui.popup.buy_failed." + error + ".msg"),
        std::move(onClose));
}

ConfirmPopup& PopupManager::Confirm(const std::string& title, const std::string& message,
                                    const std::string& confirmButtonText, const std::string& cancelButtonText,
                                    Callback<> onConfirm, Callback<> onClose) {
  auto& popup = CreatePopup<ConfirmPopup>(confirmPopupPrefab, std::move(onClose));
  popup.Confirm(title, message, confirmButtonText, cancelButtonText, std::move(onConfirm));
  return popup;
}

Popup& PopupManager::OpenPopup(const Node::Builder& popupTemplate) {
  Popup& popup = PlacePopup(popupTemplate, {});
  popup.Show();
  return popup;
}

MessagePopup& PopupManager::OpenMessagePopup(const std::string& message, Align childAlignment) {
  auto& toast = CreatePopup<MessagePopup>(MessagePopupPrefab);
  toast.Show(message, childAlignment);
  return toast;
}

MessagePopup* PopupManager::ShowMessage(const std::string& msg, float duration) {
  // Compares the whole text, before a toast is built, so a repeat costs nothing.
  if (std::ranges::count(showingMessageKeys, msg) > 0) return nullptr;
  MessagePopup& toast = ShowTimedMessage(msg, duration);
  Start(HoldBackRepeats(msg, toast));
  return &toast;
}

void PopupManager::ShowMessages(std::vector<std::string> messages, float duration, Node& screen,
                                std::vector<Ref<Node>> clearOf) {
  Start(ShowInTurn(std::move(messages), duration, Ref<Node>(screen), std::move(clearOf)));
}

void PopupManager::OpenLockedAchievementPopup(const AchievementData& data, Align childAlignment,
                                              std::vector<Ref<Node>> clearOf) {
  auto& toast = CreatePopup<LockedAchievementPopup>(LockedAchievementPopupPrefab);
  toast.Show(data.GetDesc(), childAlignment);
  toast.KeepClearOf(std::move(clearOf));
  toast.SetRequired(data.GetRewardIcon(),
                    fmt::format("{}/{}", PlayData::GetAchievementProgress(data.ID), data.RequiredCount()));
  toast.CloseAuto();
}

Popup& PopupManager::ShowWaitingPopup(bool useTransparent) {
  // A waiting popup that went without `HideWaitingPopup` counts as not shown. The count then
  // restarts at 0, or requests left from the old popup would keep the new one open.
  const bool isShown = waitingPopup && waitingPopup->GetNode().IsActive();
  if (!isShown) {
    waitingRequests = 0;
    waitingPopup = CreatePopup<WaitingPopup>(WaitingPopupPrefab);
    waitingPopup->SetTransparent(useTransparent);
    waitingPopup->Show();
  } else {
    // Goes from transparent to opaque but not back: a transparent request leaves an opaque popup
    // as it is.
    if (!useTransparent) waitingPopup->SetTransparent(false);
    BringToFront(waitingPopup->GetNode());
  }
  ++waitingRequests;
  return *waitingPopup;
}

void PopupManager::HideWaitingPopup() {
  // After two requests the first call takes the count from 2 to 1, and the second reaches 0 and
  // hides. Without a popup the count is not touched. The member is emptied before `Hide` runs, so
  // a request made during hiding gets a new popup.
  if (waitingPopup && --waitingRequests == 0) std::exchange(waitingPopup, nullptr)->Hide();
}

bool PopupManager::ShowRequiredConnectionIf() {
  if (platform::Network::IsReachable()) return false;
  AlertError("required_connection");
  return true;
}

Popup& PopupManager::PlacePopup(const Node::Builder& popupTemplate, Callback<> onClose) {
  auto node = std::make_unique<Node>("Popup");
  node->layer = Layers::Interface;
  UiRect& rect = UiRect::Of(*node);
  popupTemplate(*node);
  Popup& popup = *Ref(node->Get<Popup>());

  const Insets insets = Canvas::SafeInsets();
  // The layers are safe areas, so a popup is stretched past them to reach the screen's edges:
  // insets of 80 at the top and 40 at the bottom give offsets of 80 and -40.
  if (insets.top != 0 && !popup.doNotChangeSize) rect.SetOffsets({0, -insets.bottom}, {0, insets.top});
  popup.onClose.Connect(std::move(onClose));
  // The lambda can hold a plain reference, because the signal belongs to that same popup.
  popup.onClose.Connect(this, [this, &popup] { RemovePopup(popup); });
  // Has to come before the node is moved into its layer, which leaves `node` null.
  BackButtonHandler::Instance()->AddOpenedUI(*node);
  (popup.useCanvasCamera ? popupUILayerCamera : popupUILayerOverlay)->Adopt(std::move(node));
  return popup;
}

void PopupManager::Rehearse(const Node::Builder& popupTemplate) {
  Start(RehearseOnce(popupTemplate));
}

// Takes the template by value, since the routine is still running after the caller's reference may
// have ended.
Routine PopupManager::RehearseOnce(Node::Builder popupTemplate) {
  // A popup takes the picture on screen where that is current, so the rehearsal waits for it.
  co_await EndOfFrame();
  auto node = std::make_unique<Node>("Rehearsal");
  node->layer = Layers::Interface;
  UiRect::Of(*node);
  popupTemplate(*node);
  // Set before the layer adopts the node, so that it never stands there as an ordinary popup.
  UiGroup::Of(*node).isRehearsal = true;
  const Popup& popup = *node->Get<Popup>();
  // First, so that it covers no toast.
  const Ref<Node> rehearsal =
      &(popup.useCanvasCamera ? popupUILayerCamera : popupUILayerOverlay)->Adopt(std::move(node));
  rehearsal->SetSiblingIndex(0);
  // `Show` is not called on a rehearsal, so the capture is started here.
  if (auto* blur = rehearsal->Get<CaptureAndBlurUI>()) blur->StartCaptureAndBlur();
  co_await EndOfFrame();
  // The node may have gone during the wait, for instance with its scene.
  if (rehearsal) rehearsal->Destroy();
}

void PopupManager::RemovePopup(Popup& popup) {
  BackButtonHandler::Instance()->RemoveOpenedUI(popup.GetNode());
  popup.GetNode().Destroy();
}

// Last among its siblings, it is drawn over them. Removing and adding it again also moves it to
// the top of the back key's stack.
void PopupManager::BringToFront(Node& popup) {
  popup.SetSiblingIndex(static_cast<int>(popup.Parent()->Children().size()));
  BackButtonHandler::Instance()->RemoveOpenedUI(popup);
  BackButtonHandler::Instance()->AddOpenedUI(popup);
}

MessagePopup& PopupManager::ShowTimedMessage(const std::string& message, float duration) {
  MessagePopup& toast = OpenMessagePopup(message, Align::Center);
  toast.Close(duration);
  return toast;
}

// Owns its copy of the text across the wait. `std::erase` drops every equal entry, which is right
// only while `ShowMessage` lets in one toast for each text.
Routine PopupManager::HoldBackRepeats(std::string message, Ref<MessagePopup> toast) {
  showingMessageKeys.push_back(message);
  const auto isGone = [toast] { return !toast; };
  co_await Until(isGone);
  std::erase(showingMessageKeys, message);
}

Routine PopupManager::ShowInTurn(std::vector<std::string> keys, float duration, Ref<Node> screen,
                                 std::vector<Ref<Node>> clearOf) {
  for (const std::string& key : keys) {
    // Checked again before each toast, as the screen may have been hidden or destroyed during the
    // waits.
    if (!screen || !screen->IsActiveInHierarchy()) co_return;
    MessagePopup& toast = ShowTimedMessage(Locale::Get(key), duration);
    toast.KeepClearOf(clearOf);
    toast.GoWhenLeft(screen);
    const double shownAt = Time::Now();
    const auto isGone = [shown = Ref<MessagePopup>(toast)] { return !shown; };
    co_await Until(isGone);
    // Toasts start at least twice `duration` apart. With a duration of 1.5, one that went after 2
    // seconds is followed by a pause of 1; one that took 4 is followed by none.
    co_await Seconds(static_cast<float>(std::max(0.0, 2 * duration - (Time::Now() - shownAt))));
  }
}

}  // namespace kestrapine
