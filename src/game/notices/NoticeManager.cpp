/*
 * Downloads the notice and decides whether to show it unasked. GetNoticeCoroutine fetches and
 * parses, Take stores the text and flags a change, and CheckShow weighs that flag against two
 * stored dates: when the notice was last closed and when it was declined for the day. NoticePopup
 * writes both dates through StoreNow.
 */
#include "game/notices/NoticeManager.h"

#include <string>
#include <vector>

#include "engine/core/DeviceFormat.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/device/Prefs.h"
#include "game/base/PrefsKeys.h"
#include "game/data/GameData.h"
#include "game/text/Locale.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SceneSwitch.h"
#include "platform/backend/Documents.h"

namespace kestrapine {
namespace {

// Stored by the first check in place of a closing time. It is far more than an hour back, so the
// next check can already show a notice that has text.
constexpr DateTime::Fields LongAgo{.year = 1999, .month = 9, .day = 9};

/// Where the languages that the game speaks are spoken most.
const std::vector<std::string>& SpeakersLocales() {
  static const std::vector<std::string> locales = [] {
    std::vector<std::string> found;
    for (const Language language : Locale::availableLanguage) {
      if (const auto speakers = DeviceLanguage::Named(std::string(Enums::Name(language))))
        found.push_back(speakers->locale);
    }
    return found;
  }();
  return locales;
}

/// Dates are stored in one form whatever the device's language. Earlier copies of the game wrote the
/// device's own form, so that form is read too, and those of the other languages that the game speaks,
/// for a device whose language has changed since. An unreadable date counts as none.
std::optional<DateTime> StoredDate(const char* key) {
  const std::string text = Prefs::GetString(key);
  if (text.empty()) return std::nullopt;
  if (const std::optional<DateTime> date = DateTime::Parse(text)) return date;
  // A text such as 03/04/2024 can fit several forms, and the first that reads it wins, so the
  // device's own form comes before the others.
  if (const std::optional<DateTime> date = DeviceFormat::ParseDate(text)) return date;
  for (const std::string& locale : SpeakersLocales()) {
    if (const std::optional<DateTime> date = DeviceFormat::ParseDateAsIn(text, locale)) return date;
  }
  return std::nullopt;
}

std::string StoreDate(const char* key, DateTime date) {
  const std::string text = date.ToInvariantText();
  Prefs::SetString(key, text);
  return text;
}

}  // namespace

void NoticeManager::GetNoticeData(Callback<bool> onEnd) {
  Start(GetNoticeCoroutine(std::move(onEnd)));
}

std::string NoticeManager::StoreNow(const char* key) {
  return StoreDate(key, DateTime::Now());
}

void NoticeManager::OnFirstFrame() {
  GetNoticeData({this, [this](bool downloaded) {
                   if (!downloaded || SceneSwitch::IsUnderWay() || !CheckShow()) return;
                   // ShowNoticePopup downloads once more. If the text is the same, Take returns
                   // early and the flag stays down.
                   showNotice = false;
                   PopupManager::Instance()->ShowNoticePopup(false);
                 }});
}

Routine NoticeManager::GetNoticeCoroutine(Callback<bool> onEnd) {
  const Task<platform::Snapshot> request = platform::Documents::Fetch(GameData::NoticeURL);
  const Result<platform::Snapshot> document = co_await request;
  // A failed download and a malformed document both end as no notice: data is kept, and onEnd
  // still runs, with false.
  const std::optional<NoticeData> notice = document ? NoticeData::From(*document) : std::nullopt;
  if (notice) {
    Take(*notice);
  } else {
    Log::Warning("Cannot download the notice: {}", document ? "it is malformed" : document.Error().message);
  }
  onEnd(notice.has_value());
}

void NoticeManager::Take(NoticeData downloaded) {
  data = std::move(downloaded);
  if (data.ToString() == Prefs::GetString(PrefsKeys::NOTICE)) return;
  Prefs::SetString(PrefsKeys::NOTICE, data.ToString());
  // Without a closing date no check has been made yet, so a new player's first notice is stored
  // but not flagged as a change.
  if (!data.NoticeText().empty() && StoredDate(PrefsKeys::LAST_NOTICE_CHECK_DATE)) showNotice = true;
}

bool NoticeManager::CheckShow() {
  const DateTime now = DateTime::Now();
  const std::optional<DateTime> declined = StoredDate(PrefsKeys::DO_NOT_SHOW_DATE);
  // Compares calendar days, not 24 hours: a notice declined at 23:50 may return after midnight. It
  // comes first, so even a changed notice waits.
  if (declined && declined->Date() == now.Date()) return false;
  if (showNotice) return true;
  if (const std::optional<DateTime> closed = StoredDate(PrefsKeys::LAST_NOTICE_CHECK_DATE)) {
    // Closed at 10:00, the notice stays away at 10:30 and may return at 11:05.
    return now - *closed > std::chrono::seconds(ONE_HOUR_SEC) && !data.NoticeText().empty();
  }
  StoreDate(PrefsKeys::LAST_NOTICE_CHECK_DATE, DateTime::From(LongAgo).value());
  return false;
}

}  // namespace kestrapine
