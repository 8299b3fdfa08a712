/*
 * Builds the item table and the keys by which items are found. InitTable empties the table and
 * enters the dioramas' items; InitLightTable and InitBackgroundTable then add records of their
 * own, so they must run after it. The pointers they return are kept alive by the table alone until
 * someone shares the record, and a new InitTable call ends them.
 */
#include "game/data/DioramaItemData.h"

#include "game/data/DioramaData.h"
#include "game/data/GameData.h"

namespace kestrapine {

namespace {

constexpr std::string_view LightPrefix = "Light_";
constexpr std::string_view BackgroundPrefix = "Back_";
// Listed rows are numbered from 0, so by `order` a light comes first, then a backdrop, then
// everything else.
constexpr int LightOrder = -2;
constexpr int BackgroundOrder = -1;

// Cuts by length: "Light_0055_X" loses six characters and gives "0055_X".
std::string IdAfter(std::string_view prefix, const std::string& name) {
  if (name.size() < prefix.size()) throw std::invalid_argument("The name " + name + " holds no diorama id");
  return name.substr(prefix.size());
}

// Unlike the store's index, this makes no exception for debug builds.
bool IsPlayable(const std::string& dioramaID) {
  const DioramaInfo* info = DioramaInfo::Find(dioramaID);
  return info && info->isOpen && !info->isComingSoon;
}

void Classify(DioramaItemData& item) {
  // The key depends on `dioramaID` and on the category as read, so the lookup has to come before
  // the fields are overwritten. Without a row the item keeps its own values and `order` 0.
  const DioramaItemInfo* row = DioramaItemInfo::Find(item.GetKey());
  if (!row) return;
  item.grade = row->grade;
  item.category = row->category;
  item.subcategory = row->subcategory;
  item.order = row->order;
  item.useThumbnail = row->useThumbnail;
}

}  // namespace

std::string DioramaItemData::GetKey() const {
  return IsPlacableItem() ? dioramaID + "/" + itemName : itemName;
}

// Takes the part between the first and second slash: "0055_X/Tree/1" gives "Tree". A key with no
// slash, or with one at the start, comes back whole.
std::string DioramaItemData::GetItemName(const std::string& itemKey) {
  const std::size_t slash = itemKey.find('/');
  if (slash == itemKey.npos || slash == 0) return itemKey;
  const std::string rest = itemKey.substr(slash + 1);
  return rest.substr(0, rest.find('/'));
}

// The pointer leads into `gradeInfoList` and is valid only while that list is unchanged.
const ItemGradeInfoData* DioramaItemData::GetPriceInfo() const {
  for (const ItemGradeInfoData& row : GameData::Instance().gradeInfoList) {
    if (row.grade == grade) return &row;
  }
  return nullptr;
}

int DioramaItemData::GetRequiredWatchAds() const {
  const ItemGradeInfoData* row = GetPriceInfo();
  return row ? std::max(row->ads, 1) : 1;
}

void DioramaItemData::InitTable(const std::vector<DioramaData>& dioramas) {
  Table = {};
  for (const DioramaData& diorama : dioramas) {
    for (const std::shared_ptr<DioramaItemData>& item : diorama.items) {
      // Has to happen before Classify, which finds the row by the original diorama's key. A "Tree"
      // in 0002_B borrowed from 0001_A is classified as "0001_A/Tree" but stored below as
      // "0002_B/Tree".
      if (!item->originalDioramaId.empty()) item->dioramaID = item->originalDioramaId;
      Classify(*item);
      Table[diorama.ID + "/" + item->itemName] = item;
    }
  }
}

std::vector<const DioramaItemData*> DioramaItemData::InitLightTable(
    const std::vector<std::string>& lightNames) {
  std::vector<const DioramaItemData*> items;
  for (const std::string& name : lightNames) {
    const std::string id = IdAfter(LightPrefix, name);
    // The default light is let in by name, whatever the catalogue says of its id.
    if (name == DefaultLight || IsPlayable(id))
      items.push_back(CreateItemData(name, Category::Light, id, LightOrder));
  }
  return items;
}

std::vector<const DioramaItemData*> DioramaItemData::InitBackgroundTable(
    const std::vector<std::string>& bgNames) {
  std::vector<const DioramaItemData*> items;
  for (const std::string& name : bgNames) {
    const std::string id = IdAfter(BackgroundPrefix, name);
    if (name != DefaultBackground && !IsPlayable(id)) continue;
    items.push_back(CreateItemData(name, Category::Background, id, BackgroundOrder));
    if (const std::optional<std::string> replacement = ReplaceItemData::GetReplaceItem(name)) {
      // The replacement takes the id of the backdrop it stands in for, and order 0 puts it after
      // that one.
      items.push_back(CreateItemData(*replacement, Category::Background, id, 0));
    }
  }
  return items;
}

const DioramaItemData* DioramaItemData::CreateItemData(const std::string& name, Category category,
                                                       const std::string& dioramaID, int order) {
  // Replacing a record would end the pointers to it that have been handed out.
  if (const DioramaItemData* existing = Find(name)) return existing;

  const auto item = std::make_shared<DioramaItemData>();
  item->itemName = name;
  item->category = category;
  item->dioramaID = dioramaID;
  item->order = order;
  // Only the grade comes from the row; category and order stay as the caller gave them.
  if (const DioramaItemInfo* row = DioramaItemInfo::Find(name)) item->grade = row->grade;
  Table[name] = item;
  return item.get();
}

}  // namespace kestrapine
