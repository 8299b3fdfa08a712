// How the records of this folder are read from the baked assets.

#include "game/base/RecordFields.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"

namespace kestrapine {

// The record is a bare value, not an object with keys: the whole JSON value becomes the path. A
// list such as `profileIcons` can therefore be a plain array of paths.
static void ReadRecord(const RecordFields& read, SpriteAsset& sprite) {
  read.Whole(sprite.path);
}

static void ReadRecord(const RecordFields& read, DioramaInfo& row) {
  read.Required("ID", row.ID);
  read("difficulty", row.difficulty);
  read("requiredLevel", row.requiredLevel);
  // Both dates stay text here. SeasonFrom and SeasonTo parse them on each call, so a malformed
  // date does not surface while the asset is read.
  read("seasonFrom", row.seasonFrom);
  read("seasonTo", row.seasonTo);
  read("isBasic", row.isBasic);
  read("isComingSoon", row.isComingSoon);
  read("isOpen", row.isOpen);
  read("unlockPrice", row.unlockPrice);
}

// `order` has no key in the asset: DioramaItemInfo::InitTable sets it from the row's place in the
// list.
static void ReadRecord(const RecordFields& read, DioramaItemInfo& row) {
  read.Required("name", row.name);
  read("grade", row.grade);
  read("category", row.category);
  read("subcategory", row.subcategory);
  read("useThumbnail", row.useThumbnail);
}

// Both names are required, because the row is nothing but the link from one to the other.
static void ReadRecord(const RecordFields& read, ReplaceItemData& row) {
  read.Required("baseItem", row.baseItem);
  read.Required("replaceItem", row.replaceItem);
}

static void ReadRecord(const RecordFields& read, ItemGradeInfoData& row) {
  // GetPriceInfo looks a row up by this grade and takes the first match, so a second row of the
  // same grade has no effect there.
  read.Required("grade", row.grade);
  read("orb", row.orb);
  read("gem", row.gem);
  read("cash", row.cash);
  read("ads", row.ads);
}

static void ReadRecord(const RecordFields& read, RewardBoxData& row) {
  read.Required("ID", row.ID);
  read("boxOpen", row.boxOpen);
  read("orb", row.orb);
  read("bonusOrb", row.bonusOrb);
  read("gem", row.gem);
}

static void ReadRecord(const RecordFields& read, ShopItemData& row) {
  read.Required("ID", row.ID);
  read("category", row.category);
  read("currency", row.currency);
  read("price", row.price);
  read("limit", row.limit);
  read("visible", row.visible);
}

static void ReadRecord(const RecordFields& read, AchievementData& row) {
  read.Required("ID", row.ID);
  read("name", row.name);
  read("type", row.type);
  read("requirements", row.requirements);
  read("extra", row.extra);
}

static void ReadRecord(const RecordFields& read, ProfileIconInfo& row) {
  read.Required("ID", row.ID);
  read("requiredAchievement", row.requiredAchievement);
  read("order", row.order);
}

static void ReadRecord(const RecordFields& read, DioramaTransformData& transform) {
  read.Required("itemName", transform.itemName);
  read("position", transform.position);
  read("rotation", transform.rotation);
  read("localScale", transform.localScale);
}

static void ReadRecord(const RecordFields& read, std::shared_ptr<DioramaItemData>& item) {
  // The record must exist before its fields are read, since the pointer may arrive null. A new one
  // per entry also keeps two entries from sharing data, while copies of the diorama go on sharing
  // it.
  item = std::make_shared<DioramaItemData>();
  read.Required("itemName", item->itemName);
  read("originalDioramaId", item->originalDioramaId);
  // These four are provisional: DioramaItemData::InitTable overwrites them when the item's key has
  // a DioramaItemInfo row. `order` and `dioramaID` are not read at all; the table set-up fills
  // them.
  read("grade", item->grade);
  read("category", item->category);
  read("subcategory", item->subcategory);
  read("useThumbnail", item->useThumbnail);
}

// Initialize must run after this, since it builds the icon table and the configuration defaults
// from what is read here. The keys are separate text, so renaming a member does not rename its
// key.
void GameData::Read(const nlohmann::ordered_json& json) {
  const RecordFields read(json);
  read("PrivacyURL", PrivacyURL);
  read("TermsOfserviceURL", TermsOfserviceURL);
  read("SocialPageURL", SocialPageURL);
  read("CommunityPageURL", CommunityPageURL);
  read("StoreHost", StoreHost);
  read("BugMailTo", BugMailTo);
  read("DefaultCoins", DefaultCoins);
  read("DefaultGems", DefaultGems);
  read("DefaultHints", DefaultHints);
  read("secretKey", secretKey);
  read("ShowEventBeforeDays", ShowEventBeforeDays);
  read("MinNameLength", MinNameLength);
  read("RemindDays", RemindDays);
  read("NotificationTimeLunch", NotificationTimeLunch);
  read("NotificationTimeEvening", NotificationTimeEvening);
  read("maxMyDioramaItems", maxMyDioramaItems);
  read("defaultMyDioramaItems", defaultMyDioramaItems);
  read("addSlotCostGem", addSlotCostGem);
  read("ContestEntriesPerPage", ContestEntriesPerPage);
  read("ContestRankResults", ContestRankResults);
  read("ContestRewards", ContestRewards);
  read("isShopMenuLocked", isShopMenuLocked);
  read("isContestMenuLocked", isContestMenuLocked);
  read("useTestUser", useTestUser);
  read("testUserID", testUserID);
  read("DifficultyIcons", DifficultyIcons);
  read("categoryIcons", categoryIcons);
  // The value goes straight into the list inside the wrapper, so the asset has no `sprites` level.
  read("subcategoryIcons", subcategoryIcons.sprites);
  read("GemIcon", GemIcon);
  // Positions matter: GetProfileIcon picks by index and falls back to the first.
  read("profileIcons", profileIcons);
  read("dioramaInfoList", dioramaInfoList);
  // The order of these rows becomes the items' `order`, by which the store sorts.
  read("itemInfoList", itemInfoList);
  read("replaceItemDataList", replaceItemDataList);
  read("gradeInfoList", gradeInfoList);
  read("rewardBoxList", rewardBoxList);
  read("shopItemList", shopItemList);
  read("achievements", achievements);
  read("profileIconInfoList", profileIconInfoList);
  read("FirstTutorialPuzzle", FirstTutorialPuzzle);
  read("useRemoteConfig", useRemoteConfig);
  read("defaultConfigShowAdPerCount", defaultConfigShowAdPerCount);
  read("defaultConfigUseInterstialAdsToPuzzle", defaultConfigUseInterstialAdsToPuzzle);
}

// The id comes from the caller, not from the JSON. The result is in no table yet: InitTable puts
// it there.
DioramaData DioramaData::Read(const std::string& id, const nlohmann::ordered_json& json) {
  DioramaData diorama{.ID = id};
  const RecordFields read(json);
  read("light", diorama.light);
  read("background", diorama.background);
  read("renderSettings", diorama.renderSettings);
  read("iblCubemap", diorama.iblCubemap);
  read("items", diorama.items);
  read("transforms", diorama.transforms);
  read("cameraSize", diorama.cameraSize);
  read("cameraPosition", diorama.cameraPosition);
  read("cameraRotation", diorama.cameraRotation);
  read("isSideView", diorama.isSideView);
  return diorama;
}

}  // namespace kestrapine
