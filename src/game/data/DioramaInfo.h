#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"
#include "game/base/DataTable.h"
#include "game/base/Enums.h"
#include "game/data/PriceData.h"

namespace kestrapine {

class Texture;

/// A diorama's row in the catalogue.
struct DioramaInfo : DataTable<DioramaInfo> {
  enum class Difficulty { ExtraEasy = 1, Easy, Normal, Hard, ExtraHard };

  Difficulty difficulty = Difficulty::ExtraEasy;
  int requiredLevel = 0;
  /// Local dates; empty for a permanent entry.
  std::string seasonFrom;
  std::string seasonTo;
  /// A source of building items, which is no puzzle.
  bool isBasic = false;
  bool isComingSoon = false;
  bool isOpen = false;
  /// In gems; 0 or less means free.
  int unlockPrice = 0;

  std::string Name() const { return NameOf(ID); }
  static std::string NameOf(const std::string& dioramaID);
  std::shared_ptr<Texture> GetSprite() const;
  PriceData GetPrice() const { return {PriceType::Gem, unlockPrice}; }

  std::optional<DateTime> SeasonFrom() const;
  std::optional<DateTime> SeasonTo() const;
  /// Whether the item store lists the diorama. A seasonal one appears ahead of its season, and stays.
  bool IsVisible() const;
  bool IsTimeOnEvent() const;
};
std::span<const EnumMember<DioramaInfo::Difficulty>> MembersOf(DioramaInfo::Difficulty);

}  // namespace kestrapine
