#pragma once

#include <string>
#include <vector>

#include "game/base/DataTable.h"
#include "game/data/Categories.h"

namespace kestrapine {

struct DioramaData;
struct ItemGradeInfoData;

/// One item of a diorama's model, a light or a backdrop.
///
/// An item that one diorama borrows from another has two keys. The table holds it under the id of the
/// model that contains it; `GetKey`, which inventories and layouts use, names the one it was made for.
struct DioramaItemData : DataTable<DioramaItemData> {
  static constexpr const char* DefaultLight = "Light_0000_defaultDay";
  static constexpr const char* DefaultBackground = "Back_default";

  std::string itemName;
  /// Set only for a borrowed item.
  std::string originalDioramaId;
  Grade grade = Grade::Common;
  Category category = Category::Object;
  SubCategory subcategory = SubCategory::Etc;
  std::string dioramaID;
  int order = 0;
  /// Previews show a stored picture in place of the model.
  bool useThumbnail = false;

  /// The diorama's id, "/" and the name; the bare name of a light or backdrop.
  std::string GetKey() const;
  static std::string GetItemName(const std::string& itemKey);

  bool Is(Category other) const { return category == other; }
  /// A piece of the puzzle.
  bool IsColoringItem() const { return IsPlacableItem() && !Is(Category::Effect); }
  bool IsPlacableItem() const { return !Is(Category::Light) && !Is(Category::Background); }
  bool IsSpecialItem() const { return grade >= Grade::SpecialGem_XS && grade <= Grade::SpecialGem_L; }
  /// Null when the grade has no price row.
  const ItemGradeInfoData* GetPriceInfo() const;
  /// At least 1.
  int GetRequiredWatchAds() const;
  std::string ToString() const { return "Item(" + GetKey() + ")"; }

  /// Starts the table afresh with the dioramas' own records, which it classifies.
  static void InitTable(const std::vector<DioramaData>& dioramas);
  /// These add the items of the dioramas that can be played, and return them.
  static std::vector<const DioramaItemData*> InitLightTable(const std::vector<std::string>& lightNames);
  static std::vector<const DioramaItemData*> InitBackgroundTable(const std::vector<std::string>& bgNames);

 private:
  static const DioramaItemData* CreateItemData(const std::string& name, Category category,
                                               const std::string& dioramaID, int order);
};

}  // namespace kestrapine
