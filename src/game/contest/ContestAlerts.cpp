#include "game/contest/ContestAlerts.h"

#include "game/text/Locale.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

Popup& AlertError(const std::string& message) {
  return PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"), message);
}

}  // namespace

void ContestAlerts::ConnectionFailed() {
  static Ref<Popup> alert;
  if (!alert) alert = AlertError(Locale::Get("ui.popup.error.required_connection"));
}

void ContestAlerts::SignInFailed(const std::string& error) {
  AlertError(Locale::Get("ui.contest.require.sign_in") + "\nError: " + error);
}

void ContestAlerts::EntryMissing(const std::string& entryKey) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.contest.title.error"),
                                  Locale::Get("ui.popup.contest.no_submission.msg", entryKey));
}

void ContestAlerts::VotingEnded() {
  static Ref<Popup> alert;
  if (!alert) alert = AlertError(Locale::Get("ui.popup.contest.vote_late.msg"));
}

}  // namespace kestrapine
