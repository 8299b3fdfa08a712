#pragma once

#include <string>
#include <vector>

#include "game/data/DioramaInfo.h"

namespace kestrapine {

/// One cell of the catalogue.
struct DioramaListItemData {
  std::string ID;

  /// Null when the diorama has no row.
  const DioramaInfo* Info() const { return DioramaInfo::Find(ID); }
  int Level() const { return Info() ? Info()->requiredLevel : 1; }
  /// Above level 1 and not yet unlocked. Defined with the player's state.
  bool IsLock() const;
  std::string Name() const { return DioramaInfo::NameOf(ID); }
  std::shared_ptr<Texture> GetSprite() const;

  /// Negative when this comes first: the order of the rows, and after them the entries that have none.
  int CompareTo(const DioramaListItemData& other) const;
};

/// The entries of one level.
struct DioramaListGroupData {
  int level = 0;
  std::vector<DioramaListItemData> dataList;
};

}  // namespace kestrapine
