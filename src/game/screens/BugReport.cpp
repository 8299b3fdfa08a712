/*
 * Exports the player's save under a new code, then opens a mail that quotes the code with details
 * of the device and the app. `Send` starts the export and `OpenMail` is its callback, which takes
 * the waiting popup down whatever the result. If no mail program opens, an alert gives the address
 * instead.
 */
#include "game/screens/BugReport.h"

#include "engine/core/Application.h"
#include "engine/core/PercentEncoding.h"
#include "engine/device/Device.h"
#include "game/data/GameData.h"
#include "game/online/DBManager.h"
#include "game/player/PlayData.h"
#include "game/services/AnalyticsManager.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"

namespace kestrapine {
namespace {

constexpr int CodeLength = 8;

/// A blank becomes "%20", since mail programs do not read "+" as one.
std::string EscapeURL(const std::string& text) {
  return PercentEncoded(text, "-_.*");
}

}  // namespace

void BugReport::Send() {
  AnalyticsManager::LogEvent("c_settings_bug_report");
  PopupManager& popups = *PopupManager::Instance();
  popups.ShowWaitingPopup();
  DBManager& backEnd = *DBManager::Instance();
  backEnd.Initialize();
  backEnd.ExportSaveData(DBManager::GenerateCode(CodeLength), {&popups, OpenMail});
}

std::string BugReport::MailAddress(const std::optional<std::string>& code) {
  const ApplicationSettings& application = Application::Settings();
  const std::string details = fmt::format(
      "\n__________\nUID: {}\nSaveData key: {}\nDevice: {}\nOS: {}\nTitle: {}\nApp version: {}\n__________",
      PlayData::UID(), code.value_or("none (no save was stored)"), Device::Model(), Device::OperatingSystem(),
      application.name, application.version);
  // Subject and body are escaped one by one, so that an "&" or a line break in a text cannot be
  // taken for part of the link's own syntax.
  return fmt::format("mailto:{}?subject={}&body={}", GameData::Instance().BugMailTo,
                     EscapeURL(Locale::Get("bugreport.subject", Locale::Get("ui.title"))),
                     EscapeURL(Locale::Get("bugreport.body") + details));
}

void BugReport::OpenMail(bool isStored, const std::string& code) {
  PopupManager& popups = *PopupManager::Instance();
  popups.HideWaitingPopup();
  // After a failed export the code is withheld, so that the mail does not name a save that was not
  // stored.
  if (!Device::OpenUrl(MailAddress(isStored ? std::optional(code) : std::nullopt))) {
    const std::string advice = Locale::Get("bugreport.no_mail_app", GameData::Instance().BugMailTo);
    popups.Alert(Locale::Get("ui.settings.bugReport"),
                 isStored ? advice + "\nSaveData key: " + code : advice);
  } else if (!isStored) {
    // The mail did open, but without a key, so the failed export is reported separately.
    popups.AlertError("export");
  }
}

}  // namespace kestrapine
