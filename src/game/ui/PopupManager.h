#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/base/Singleton.h"

namespace kestrapine {

class AdminLoginPopup;
class BuyItemPopup;
class Cause;
class CloudPopup;
class ConfirmPopup;
class MessagePopup;
class Popup;
class UnlockDioramaPopup;
class UnlockMyDioramaSlotPopup;
class WaitingPopup;
struct AchievementData;
struct DioramaInfo;
struct DioramaItemData;
struct RewardBoxData;
enum class Align;

/// Makes the scene's popups, puts them on the back key's stack and destroys them when they hide.
///
/// A template is a function that fills the popup's node and adds a `Popup` to it; see `DialogFrame`. Keep a
/// returned popup in a `Ref`.
class PopupManager : public Singleton<PopupManager> {
 public:
  Ref<Node> popupUILayerOverlay;
  Ref<Node> popupUILayerCamera;
  Node::Builder alertPopupPrefab;
  Node::Builder confirmPopupPrefab;
  Node::Builder MessagePopupPrefab;
  Node::Builder WaitingPopupPrefab;
  Node::Builder LockedAchievementPopupPrefab;

  Popup& Alert(const std::string& title, const std::string& message, Callback<> onClose = {});
  /// Shows the texts "ui.popup.<title>" and "ui.popup.error.<error>".
  void AlertError(const std::string& error, Callback<> onClose = {},
                  const std::string& title = "error.title");
  void AlertBuyFail(const std::string& error, Callback<> onClose = {});
  /// An empty caption means the usual one. `onClose` runs however the dialog ends.
  ConfirmPopup& Confirm(const std::string& title, const std::string& message,
                        const std::string& confirmButtonText, const std::string& cancelButtonText,
                        Callback<> onConfirm, Callback<> onClose = {});
  Popup& OpenPopup(const Node::Builder& popupTemplate);

  /// A toast that stays until its owner closes it.
  MessagePopup& OpenMessagePopup(const std::string& message, Align childAlignment);
  /// A timed toast of a finished text. Null while a toast of the same text is still there, shown or waiting
  /// under a popup.
  MessagePopup* ShowMessage(const std::string& msg, float duration);
  /// Timed toasts of text keys, one after the other, each once the one before has gone, for as long as
  /// `screen` shows: leaving it ends them. Each keeps clear of the nodes, as `MessagePopup::KeepClearOf`
  /// says.
  void ShowMessages(std::vector<std::string> messages, float duration, Node& screen,
                    std::vector<Ref<Node>> clearOf = {});
  void OpenLockedAchievementPopup(const AchievementData& data, Align childAlignment,
                                  std::vector<Ref<Node>> clearOf = {});

  /// Blocks all input. Requests are counted: the popup goes when each has been hidden.
  Popup& ShowWaitingPopup(bool useTransparent = false);
  void HideWaitingPopup();
  /// True, with an alert, when there is no network.
  bool ShowRequiredConnectionIf();

  /// The first popup of a kind that a scene shows would compile and upload what it draws, lay out its
  /// texts and capture its backdrop for the first time, all in the frame that opens it. Called as the
  /// scene starts, this draws one from the template once the first frame is on screen, with every pixel
  /// shut out, and then removes it. It makes no sound and takes no input.
  void Rehearse(const Node::Builder& popupTemplate);

  // Each of these is defined beside the popup that it opens.
  CloudPopup& OpenCloudPopup(bool toSave);
  /// Downloads the notice first. With `forceShow` the player asked for it: they wait, and hear of a failure.
  void ShowNoticePopup(bool forceShow);
  AdminLoginPopup& ShowAdminLogin(Callback<bool, const Cause&> onSignIn, Callback<> onClose = {});
  void ShowRewards(const RewardBoxData& reward, Callback<> onClose = {});
  UnlockDioramaPopup& ConfirmUnlockDiorama(const DioramaInfo& info, Callback<> onConfirm,
                                           Callback<> onClose = {});
  BuyItemPopup& ConfirmBuyItem(const DioramaItemData& data, int needCount, Callback<int> onConfirm);
  UnlockMyDioramaSlotPopup& ConfirmUnlockMyDioramSlot(Callback<> onConfirm);

 private:
  /// The popup is not shown yet.
  template <class T>
  T& CreatePopup(const Node::Builder& popupTemplate, Callback<> onClose = {}) {
    return dynamic_cast<T&>(PlacePopup(popupTemplate, std::move(onClose)));
  }
  Popup& PlacePopup(const Node::Builder& popupTemplate, Callback<> onClose);
  void RemovePopup(Popup& popup);
  void BringToFront(Node& popup);

  MessagePopup& ShowTimedMessage(const std::string& message, float duration);
  /// Until the toast has gone, which a popup over it delays.
  Routine HoldBackRepeats(std::string message, Ref<MessagePopup> toast);
  Routine RehearseOnce(Node::Builder popupTemplate);
  Routine ShowInTurn(std::vector<std::string> keys, float duration, Ref<Node> screen,
                     std::vector<Ref<Node>> clearOf);

  std::vector<std::string> showingMessageKeys;
  Ref<WaitingPopup> waitingPopup;
  int waitingRequests = 0;
};

}  // namespace kestrapine
