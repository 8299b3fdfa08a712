/*
 * Looks up replacement pairs, either by scanning for a key on both sides or by the base item
 * alone.
 */
#include "game/data/ReplaceItemData.h"

namespace kestrapine {

const ReplaceItemData* ReplaceItemData::FindAny(const std::string& key) {
  for (const auto& [baseKey, row] : Table) {
    if (row->baseItem == key || row->replaceItem == key) return row.get();
  }
  return nullptr;
}

// An item without a row gives nullopt, not an empty key.
std::optional<std::string> ReplaceItemData::GetReplaceItem(const std::string& baseItem) {
  const ReplaceItemData* row = Find(baseItem);
  return row ? std::optional(row->replaceItem) : std::nullopt;
}

}  // namespace kestrapine
