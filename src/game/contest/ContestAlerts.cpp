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
  AlertError(Locale::Get("ui.contest.require.sign_in") + "\n" + Locale::Get("ui.popup.error." + errorCode));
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
