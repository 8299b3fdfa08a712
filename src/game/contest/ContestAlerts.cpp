/*
 * Turns failed contest requests into alerts for the player. General failures and the end of voting
 * each remember their open alert, so repeated failures do not pile up; the other alerts open on
 * each call.
 */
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

void ContestAlerts::RequestFailed(const Cause& cause) {
  if (cause == Cause::Kind::ContestClosed) return VotingEnded();
  // As the profile, where the player renames, tells it.
  if (cause == Cause::Kind::NameRefused) {
    PopupManager::Instance()->Alert(Locale::Get("ui.popup.check_nickname.refused.title"), cause.Text());
    return;
  }
  static Ref<Popup> alert;
  // While the earlier alert is still there, nothing new opens: three requests that fail together
  // give one alert, with the first one's text.
  if (!alert) alert = AlertError(cause.Text());
}

void ContestAlerts::SignInFailed(const Cause& cause) {
  // Where the connection failed, signing in is not what the player can mend.
  const std::string why = cause.Text();
  AlertError(cause.IsConnection() ? why : Locale::Get("ui.contest.require.sign_in") + "\n" + why);
}

void ContestAlerts::EntryMissing(const std::string& entryKey) {
  PopupManager::Instance()->Alert(Locale::Get("ui.popup.contest.title.error"),
                                  Locale::Get("ui.popup.contest.no_submission.msg", entryKey));
}

void ContestAlerts::VotingEnded() {
  // Kept apart from the alert in RequestFailed, so an open general error does not hold back the
  // news that voting has ended.
  static Ref<Popup> alert;
  if (!alert) alert = AlertError(Cause(Cause::Kind::ContestClosed).Text());
}

}  // namespace kestrapine
