#pragma once

#include <optional>
#include <string>

#include "game/base/DataTable.h"

namespace kestrapine {

/// Two item keys: the object shown at first, and the one shown in its place once the player owns it.
struct ReplaceItemData : DataTable<ReplaceItemData> {
  std::string baseItem;
  std::string replaceItem;

  const std::string& GetID() const { return baseItem; }
  std::string ToString() const { return "ReplaceItemData. base: " + baseItem + ", replace: " + replaceItem; }

  /// The first row that has the key on either side, or null.
  static const ReplaceItemData* FindAny(const std::string& key);
  static std::optional<std::string> GetReplaceItem(const std::string& baseItem);
};

}  // namespace kestrapine
