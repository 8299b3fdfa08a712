#pragma once

#include <string>
#include <vector>

#include "game/base/DataTable.h"
#include "game/data/Categories.h"

namespace kestrapine {

/// How an item is classified.
struct DioramaItemInfo : DataTable<DioramaItemInfo> {
  /// The item's key.
  std::string name;
  Grade grade = Grade::Common;
  Category category = Category::Plate;
  SubCategory subcategory = SubCategory::ExtraSmall;
  bool useThumbnail = false;
  /// The row's position in the list.
  int order = 0;

  const std::string& GetID() const { return name; }

  static void InitTable(std::vector<DioramaItemInfo> list);
};

}  // namespace kestrapine
