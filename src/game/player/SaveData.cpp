/*
 * Gives a new record its starting balances, and brings a stored one to the current version.
 */
#include "game/player/SaveData.h"

#include "game/data/GameData.h"

namespace kestrapine {

SaveData::SaveData()
    : coins(GameData::Instance().DefaultCoins),
      gems(GameData::Instance().DefaultGems),
      hints(GameData::Instance().DefaultHints) {}

bool SaveData::Migration() {
  Log::Info("SaveData has migration? current: {}, last: {}", version, Version);
  if (version == Version) return false;
  // Only a record of version 0 or below has its gems reset.
  if (version <= 0) gems = GameData::Instance().DefaultGems;
  version = Version;
  Log::Info("SaveData migration complete. Version: {}", version);
  return true;
}

}  // namespace kestrapine
