#include "game/diorama/MyDioramaTutor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Place.h"
#include "game/diorama/InventoryShopUI.h"
#include "game/diorama/MyDioramaUI.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/text/LocaleText.h"
#include "game/ui/MessagePopup.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

void LogStep(const char* standardEvent, const char* customEvent) {
  const EventParam progress{"progress", "mydiorama"};
  AnalyticsManager::LogEvent(standardEvent, progress.name, progress.value);
  AnalyticsManager::LogEventCustom(customEvent, {progress});
}

}  // namespace

void MyDioramaTutor::StartTutorialIf() {
  StopTutorial();
  if (PlayData::IsTutorialComplete(TutorialProgress::MyDiorama)) return;
  PlayData::InitMyDioramaTutorial();
  AskToEdit();
}

void MyDioramaTutor::StopTutorial() {
  CloseOpenedMessagePopups();
  StopHighlight();
  myDioramaUI->backButton->GetNode().SetActive(true);
  myDioramaUI->SetTutorialMode(false);
  myDioramaUI->WaitForTutorialItemMoveY({});
  myDioramaUI->inventoryShop->onShow = nullptr;
}

void MyDioramaTutor::BeginStep() {
  StopTutorial();
  myDioramaUI->backButton->GetNode().SetActive(false);
}

void MyDioramaTutor::AskToEdit() {
  BeginStep();
  LogStep(AnalyticsManager::EventTutorialBegin, "i_tutorial_begin");
  subjects = {title, editButton};
  Start(ShowMessages("youcanmake", "pushEditBtn"));
  myDioramaUI->inventoryShop->onShow = {this, &MyDioramaTutor::AskForBox};
  // Pressed from below, the button's caption would be under the hand.
  Highlight(*editButton, {.at = PointOf(Align::Top), .reach = Guides::Reach::FromAbove});
}

void MyDioramaTutor::AskForBox() {
  BeginStep();
  myDioramaUI->SetTutorialMode(true);
  myDioramaUI->WaitForTutorialItemSelect(TutorialConstants::BasicBox, {this, &MyDioramaTutor::AskToLift});
  subjects = {myDioramaUI->inventoryShop->GetNode()};
  Start(ShowMessages("getObject", "takeBox"));
}

void MyDioramaTutor::AskToLift() {
  BeginStep();
  myDioramaUI->SetTutorialMode(true);
  myDioramaUI->WaitForTutorialItemMoveY({this, &MyDioramaTutor::Complete});
  subjects = {myDioramaUI->EditRing()};
  ShowMessage("sizeDrag", false);
}

void MyDioramaTutor::Complete() {
  StopTutorial();
  PlayData::SetTutorialComplete(TutorialProgress::MyDiorama);
  // The lesson ends while the box is still held up, and what it asked for is kept with it.
  myDioramaUI->SavePendingChanges();
  LogStep(AnalyticsManager::EventTutorialComplete, "i_tutorial_complete");
  // The messages speak of the ring of buttons around the box, which stays.
  subjects = {myDioramaUI->backButton->GetNode(), myDioramaUI->EditRing()};
  Start(ShowMessages("end01", "end02"));
  Highlight(myDioramaUI->backButton->GetNode());
}

void MyDioramaTutor::ShowMessage(const std::string& msgKey, bool autoClose) {
  const std::string key = "ui.tutorial.mydiorama." + msgKey;
  MessagePopup& toast = PopupManager::Instance()->OpenMessagePopup(Locale::Get(key), Align::Top);
  // The language may change in the settings while it waits behind them.
  toast.messageText->GetNode().Add<LocaleText>(key);
  std::vector<Ref<Node>> clearOf = subjects;
  // The editor's star stands in the view throughout, where a message would half hide it.
  clearOf.emplace_back(myDioramaUI->setMainButton->GetNode());
  toast.KeepClearOf(std::move(clearOf));
  messagePopups.emplace_back(toast);
  if (autoClose) toast.Close(MessageDuration);
}

Routine MyDioramaTutor::ShowMessages(std::string firstKey, std::string secondKey) {
  ShowMessage(firstKey, true);
  // A popup over the first holds it, and so the second too.
  const Ref<MessagePopup> first = messagePopups.back();
  const double shownAt = Time::Now();
  const auto isGone = [first] { return !first; };
  co_await Until(isGone);
  co_await Seconds(static_cast<float>(std::max(0.0, 2 * MessageDuration - (Time::Now() - shownAt))));
  ShowMessage(secondKey, true);
}

void MyDioramaTutor::CloseOpenedMessagePopups() {
  for (const Ref<MessagePopup>& toast : std::exchange(messagePopups, {})) {
    if (toast) toast->ForceClose();
  }
  StopRoutines();
}

void MyDioramaTutor::Highlight(Node& target, const Guides::Aim& aim) {
  highLighter = Guides::AddPointer(target, aim);
}

void MyDioramaTutor::StopHighlight() {
  if (highLighter) std::exchange(highLighter, nullptr)->Destroy();
}

}  // namespace kestrapine
