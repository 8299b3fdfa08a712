/*
 * Covers the shop panel, the balance of its prices and the popup that presents rewards. The panel
 * test replaces the item table with rows of its own, while the balance test adds up the table in
 * use. Neither a tap on a priced row nor a reward shown in the popup may change the player's gems
 * here.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/SoundManager.h"
#include "game/data/DioramaItemData.h"
#include "game/data/GameData.h"
#include "game/player/PlayData.h"
#include "game/shop/RewardPopup.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopUIPanel.h"
#include "game/shop/ShopView.h"
#include "game/ui/PriceButton.h"
#include "tests/game/ui/SceneFixture.h"

namespace kestrapine {
namespace {

using Shop = SceneFixture;

ShopItemData Row(std::string id, ShopItemCategory category, ShopItemCurrency currency, int price,
                 bool visible = true) {
  return {{std::move(id)}, category, currency, price, 0, visible};
}

TEST_F(Shop, RowsThatAreNotCashShowTheirPriceAndDoNotAnswer) {
  // Only the first two rows get a cell. Both cash rows are left out, the visible one as well as
  // the hidden one.
  ShopItemData::InitTable({Row("welcomeGift", ShopItemCategory::package, ShopItemCurrency::gem, 40),
                           Row("builderPack", ShopItemCategory::package, ShopItemCurrency::free, 0),
                           Row("gemPouch", ShopItemCategory::freeReward, ShopItemCurrency::cash, 0),
                           Row("gemChest", ShopItemCategory::resource, ShopItemCurrency::cash, 0, false)});
  Ref<ShopUIPanel> shop;
  screen->AddChild("panels", [&](Node& panels) { shop = ShopView::Build(UiRect::Of(panels).GetNode()); });
  shop->Show(true);
  Step();

  const std::vector<ShopItem*> cells = screen->GetAllInSubtree<ShopItem>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->priceButton->priceText->Text(), "40");
  // The icon accompanies a price in gems and is hidden beside "Free".
  EXPECT_TRUE(cells[0]->priceButton->GetNode().Find("icon")->IsActiveInHierarchy());
  EXPECT_EQ(cells[1]->priceButton->priceText->Text(), "Free");
  EXPECT_FALSE(cells[1]->priceButton->GetNode().Find("icon")->IsActiveInHierarchy());
  Tap(CenterOf(*cells[0]));
  EXPECT_EQ(PopupCount(), 0u);
  EXPECT_EQ(PlayData::Gems.Get(), 0);
}

TEST_F(Shop, ItsGemsPayForThePaidDioramasASecondSlotAndSomeItemsButNotOneOfEach) {
  int dioramaPrices = 0;
  for (const DioramaInfo* info : DioramaInfo::All()) dioramaPrices += info->unlockPrice;
  int gems = 0;
  for (const ShopItemData* row : ShopItemData::All()) {
    // A row with a limit of 0 would add nothing to the sum below.
    EXPECT_GT(row->limit, 0) << row->ID;
    gems += row->limit * row->GetReward()->gem;
  }
  const GameData& settings = GameData::Instance();
  // What is left after buying every row up to its limit, then all dioramas and the extra slot,
  // divided by the price of the first grade. The division drops any remainder, so this counts
  // whole items. The shop must pay for at least 30 of them but for fewer than there are.
  const int items =
      (gems - dioramaPrices - settings.addSlotCostGem) / settings.gradeInfoList.front().GetPrice();
  EXPECT_GE(items, 30);
  EXPECT_LT(items, std::ssize(DioramaItemData::All()));
}

using Reward = SceneFixture;

TEST_F(Reward, TakesOnePressForEachThingItShowsAndThenRestoresTheMusic) {
  struct Case {
    bool boxOpen;
    int gem;
    int presses;
  };
  SoundManager& sound = *SoundManager::Instance();
  sound.MusicVolume = 1;
  sound.PlayBGM(BGMClip::BGM_main, SoundStartMode::Immediately);

  // An open box takes one press and gems take another, so a box with 5 gems needs two. With
  // neither there is nothing to press, and the popup closes by itself.
  for (const auto [boxOpen, gem, presses] :
       {Case{true, 5, 2}, Case{true, 0, 1}, Case{false, 5, 1}, Case{false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << boxOpen << " " << gem);
    int closings = 0;
    popups->ShowRewards({{"welcomeGift#2"}, boxOpen, 0, 0, gem}, {popups.Get(), [&] { ++closings; }});
    Settle();
    for (int press = 0; press < presses; ++press) {
      // Checked before each press, so a popup that closes too early fails here.
      ASSERT_EQ(closings, 0);
      // The music is turned down for as long as the popup is open.
      EXPECT_LT(sound.bgmSource->Volume(), 1);
      Tap(CenterOf(*Scenes::Find<RewardPopup>()->nextButton));
      Settle();
    }
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(sound.bgmSource->Volume(), 1);
    EXPECT_FALSE(sound.loopSfxSource->IsPlaying());
  }
  // The popup only presents rewards: the gems it showed were not added to the player's.
  EXPECT_EQ(PlayData::Gems.Get(), 0);
}

}  // namespace

}  // namespace kestrapine
