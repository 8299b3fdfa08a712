#include "game/contest/ContestAlerts.h"

#include "game/online/ErrorCode.h"
#include "game/text/Locale.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

Popup& AlertError(const std::string& message) {
  return PopupManager::Instance()->Alert(Locale::Get("ui.popup.error.title"), message);
}

}  // namespace

void ContestAlerts::RequestFailed(const Failure& failure) {
  static Ref<Popup> alert;
  if (!alert) alert = AlertError(Locale::Get("ui.popup.error." + ErrorCode::Of(failure)));
}

void ContestAlerts::SignInFailed(const std::string& errorCode) {
  // Where the connection failed, signing in is not what the player can mend.
  const bool isConnection = errorCode == "required_connection" || errorCode == "unreachable" ||
                            errorCode == "timed_out" || errorCode == "server";
  const std::string cause = Locale::Get("ui.popup.error." + errorCode);
  AlertError(isConnection ? cause : Locale::Get("ui.contest.require.sign_in") + "\n" + cause);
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
