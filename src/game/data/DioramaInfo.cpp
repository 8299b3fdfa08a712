/*
 * Answers questions about a catalogue row: its name, picture, season and visibility. Season dates
 * are stored as text and parsed on demand, and an empty text means no date.
 */
#include "game/data/DioramaInfo.h"

#include "engine/core/Application.h"
#include "engine/core/DeviceFormat.h"
#include "game/data/GameData.h"
#include "game/data/ResourcePath.h"
#include "game/text/Locale.h"

namespace kestrapine {

namespace {

std::optional<DateTime> SeasonDate(const std::string& text) {
  return text.empty() ? std::nullopt : DeviceFormat::ParseDate(text);
}

}  // namespace

std::span<const EnumMember<DioramaInfo::Difficulty>> MembersOf(DioramaInfo::Difficulty) {
  using enum DioramaInfo::Difficulty;
  static constexpr EnumMember<DioramaInfo::Difficulty> Members[] = {
      {ExtraEasy, "ExtraEasy"}, {Easy, "Easy"}, {Normal, "Normal"}, {Hard, "Hard"}, {ExtraHard, "ExtraHard"}};
  return Members;
}

std::string DioramaInfo::NameOf(const std::string& dioramaID) {
  return Locale::Get("diorama.name." + dioramaID);
}

std::shared_ptr<Texture> DioramaInfo::GetSprite() const {
  return SpriteAsset{ResourcePath::GetDioramaIconPath(ID)}.Load();
}

std::optional<DateTime> DioramaInfo::SeasonFrom() const {
  return SeasonDate(seasonFrom);
}

std::optional<DateTime> DioramaInfo::SeasonTo() const {
  return SeasonDate(seasonTo);
}

bool DioramaInfo::IsVisible() const {
  const std::optional<DateTime> from = SeasonFrom();
  // Without a start date the flags decide. With one they are ignored, and only the clock counts.
  if (!from) return isComingSoon || isOpen || Application::IsDebug();
  // With 30 days of notice, a season that starts on 31 December shows from 1 December.
  return DateTime::Now() >= *from - std::chrono::days(GameData::Instance().ShowEventBeforeDays);
}

bool DioramaInfo::IsTimeOnEvent() const {
  const std::optional<DateTime> from = SeasonFrom();
  const std::optional<DateTime> to = SeasonTo();
  const DateTime now = DateTime::Now();
  // Both ends are inclusive. The presence tests come first because reading an empty date is
  // undefined, so a season with one end missing is never on.
  return from && to && *from <= now && now <= *to;
}

}  // namespace kestrapine
