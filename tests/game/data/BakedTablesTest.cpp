/*
 * Loads the game's own baked tables and walks through them for pictures or texts that do not
 * exist, shelves without items, and prices that do not fit what the shop gives. The constructor
 * initialises the tables, which the tests then only read. Many results of look-ups are thrown
 * away, because a failed one is noticed by the log counts at the end.
 */
#include <gmock/gmock.h>

#include "game/data/CategoryItem.h"
#include "game/data/DioramaData.h"
#include "game/data/GameData.h"
#include "game/data/GameDataManager.h"
#include "game/data/ResourcePath.h"
#include "tests/support/EngineFixture.h"

namespace kestrapine {

namespace {

class BakedTables : public EngineFixture {
 protected:
  BakedTables() : EngineFixture(WithBakedAssets()) { GameDataManager::Instance()->Initialize(); }

  const GameData& settings = GameData::Instance();
};

// Whatever is missing is logged by the look-up itself.
TEST_F(BakedTables, EveryPictureAndTextThatTheyNameExists) {
  for (const auto* icons : {&settings.DifficultyIcons, &settings.categoryIcons, &settings.profileIcons}) {
    for (const SpriteAsset& icon : *icons) icon.Load();
  }
  // Goes through the enumeration and not the icon table, so a subcategory that has no icon is
  // noticed as well.
  for (const SubCategory subcategory : Enums::Get<SubCategory>())
    settings.subcategoryIcons.Get(Enums::Name(subcategory));
  for (const DioramaListItemData& entry : GameDataManager::GetDioramaList()) {
    entry.GetSprite();
    entry.Name();
  }
  for (const DioramaItemData* item : DioramaItemData::All()) {
    // A thumbnail takes precedence over an effect icon. Items with neither have no picture to look
    // for here.
    if (item->useThumbnail) {
      SpriteAsset{ResourcePath::GetThumbnailPath(item->dioramaID, item->itemName)}.Load();
    } else if (item->Is(Category::Effect)) {
      SpriteAsset{ResourcePath::GetEffectIconPath(item->dioramaID, item->itemName)}.Load();
    }
  }
  for (const ShopItemData* row : ShopItemData::All()) {
    row->GetSprite();
    row->GetName();
    row->GetDescription();
  }
  for (const RewardBoxData* box : RewardBoxData::All()) {
    box->RewardIcon();
    box->BoxImage();
    // The description is asked for only when boxOpen is set, as looking up a text that does not
    // exist would itself fail the test.
    if (box->boxOpen) box->BoxDescription();
  }
  for (const ProfileIconInfo* icon : ProfileIconInfo::All()) {
    if (icon->requiredAchievement.empty()) continue;
    const AchievementData* achievement = AchievementData::Get(icon->requiredAchievement);
    // Asserted, because the achievement is dereferenced on the next line.
    ASSERT_TRUE(achievement && achievement->GetRewardIcon());
    achievement->GetDesc();
  }
  EXPECT_TRUE(DioramaData::Contains(settings.FirstTutorialPuzzle));
  EXPECT_EQ(Log::Count(Log::Level::Error), 0);
  EXPECT_EQ(Log::CountRecent("No exist locale key"), 0);
}

TEST_F(BakedTables, ItemsFillEveryShelfOfTheStore) {
  for (const auto& [category, subcategories] : Categories::Table()) {
    std::vector<std::string_view> filled;
    for (const DioramaItemData* item : CategoryItem::GetItems(category))
      filled.push_back(Enums::Name(item->subcategory));
    // Needed on its own, since a category without subcategories would pass the loop below even
    // with no items.
    EXPECT_FALSE(filled.empty()) << Enums::Name(category);
    for (const SubCategory subcategory : subcategories) {
      EXPECT_TRUE(std::ranges::count(filled, Enums::Name(subcategory)) > 0) << Enums::Name(subcategory);
    }
  }
}

TEST_F(BakedTables, TheShopPaysForTheDioramasASlotAndSomeItemsButNotForEverything) {
  int gems = settings.DefaultGems;
  for (const ShopItemData* row : ShopItemData::All()) {
    ASSERT_GT(row->limit, 0) << row->ID;
    // Counts each row as bought as often as its limit allows: a limit of 3 and a reward of 10 gems
    // add 30.
    gems += row->limit * row->GetReward()->gem;
  }
  gems -= settings.addSlotCostGem;
  for (const DioramaInfo* diorama : DioramaInfo::All()) gems -= diorama->unlockPrice;
  // What remains after the slot and the dioramas, divided by the price of a default item with the
  // remainder dropped. With 1000 gems left and a price of 20 this would be 50 items, enough for
  // the lower bound of 40.
  const int items = gems / DioramaItemData().GetPriceInfo()->GetPrice();
  EXPECT_GE(items, 40);
  EXPECT_LT(items, 2 * settings.maxMyDioramaItems);
}

}  // namespace

}  // namespace kestrapine
