/*
 * Drives PlayData through purchases, rewards, levels, attendance and diorama slots, and reads the
 * outcome from its counters, its save text and its callbacks. PlayData is reached through static
 * members, so the fixture starts the game before each test body runs. Purchases append their
 * answers to one list, which shows what was answered and in which order.
 */
#include <climits>

#include "engine/device/Prefs.h"
#include "game/data/DioramaItemData.h"
#include "game/data/DioramaListItemData.h"
#include "game/data/ShopItemData.h"
#include "game/player/PlayData.h"
#include "game/player/ProfileIconData.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class PlayerState : public SmallGame {
 protected:
  PlayerState() { Start(); }

  static void Complete(const std::string& id) { PlayData::SetState(id, 100, "flags"); }
  void Purchase(const std::string& key, int count) {
    // A success is recorded as ok and a refusal as its error code. The key must exist in the
    // tables, as the row is dereferenced unchecked.
    PlayData::PurchaseItem(*DioramaItemData::Get(key), count, {&owner, [this] { answers.push_back("ok"); }},
                           onError);
  }
  void Buy(const std::string& id) { Buy(*ShopItemData::Get(id)); }
  void Buy(const ShopItemData& row) {
    PlayData::BuyShopItem(
        row, {&owner, [this](const RewardBoxData& box) { answers.push_back(box.RewardText()); }}, onError);
  }

  std::vector<std::string> answers;
  const PlayData::OnError onError{&owner, [this](const std::string& code) { answers.push_back(code); }};
};

TEST_F(PlayerState, ItemsCostTheirWholePrice) {
  PlayData::AddGem(59);
  Purchase("0002_Park/Cow", 2);
  // At 30 gems a cow, this price would wrap to -30 in 32 bits, which a balance of 59 covers.
  Purchase("0002_Park/Cow", INT_MAX);
  EXPECT_EQ(PlayData::Gems.Get(), 59);
  PlayData::AddGem(1);
  Purchase("0002_Park/Cow", 2);
  EXPECT_THAT(answers, ElementsAre("no_gem", "no_gem", "ok"));
  EXPECT_EQ(PlayData::Gems.Get(), 0);
  // The key of the park's cow leads to the farm's, under which the item is counted.
  EXPECT_THAT(PlayData::Data().invenItems, ElementsAre(Pair("0001_Farm/Cow", 2)));
}

TEST_F(PlayerState, AnItemOnceOwnedStaysOnOffer) {
  const DioramaItemData& oak = *DioramaItemData::Get("0002_Park/Oak");
  EXPECT_FALSE(PlayData::IsCompletedColoringItem(oak));
  PlayData::AddInvenItem(oak.GetKey(), 1);
  // A removal larger than the stock fails as a whole, so the next line still finds the one oak.
  EXPECT_FALSE(PlayData::RemoveInvenItem(oak.GetKey(), 2));
  EXPECT_TRUE(PlayData::RemoveInvenItem(oak.GetKey(), 1));
  EXPECT_EQ(PlayData::GetInvenItemCount(oak.GetKey()), 0);
  // The count is zero, as it was at the first check, so completion cannot be read from the count
  // alone.
  EXPECT_TRUE(PlayData::IsCompletedColoringItem(oak));
}

TEST_F(PlayerState, AShopRowIsGrantedAndSavedUpToItsLimit) {
  Buy("pouch");
  Buy("pouch");
  EXPECT_THAT(answers, ElementsAre("x 50", "limit_reached"));
  // Nothing here asks for a save: the purchase writes it by itself.
  EXPECT_THAT(Prefs::GetString("savedata"), testing::HasSubstr(R"("gems":50,)"));
}

TEST_F(PlayerState, AShopRowWithoutItsBoxChangesNothing) {
  const std::string before = PlayData::ToJson();
  // The start refuses such a row in the tables.
  ShopItemData boxless;
  boxless.ID = "boxless";
  Buy(boxless);
  EXPECT_THAT(answers, ElementsAre("no_reward"));
  // Comparing the whole text shows that no counter or balance was touched before the refusal.
  EXPECT_EQ(PlayData::ToJson(), before);
}

TEST_F(PlayerState, ABalanceAtItsLimitDoesNotWrap) {
  PlayData::Gems.Set(INT_MAX);
  Buy("pouch");
  EXPECT_EQ(PlayData::Gems.Get(), INT_MAX);
}

TEST_F(PlayerState, CompletionGrantsPlainItemsEachTimeAndTheBackdropOnce) {
  PlayData::AddCompleteRewards("0001_Farm");
  PlayData::AddCompleteRewards("0001_Farm");
  EXPECT_THAT(PlayData::Data().invenItems,
              ElementsAre(Pair("0001_Farm/Barn", 2), Pair("0001_Farm/Cow", 2), Pair("Back_0001_Farm", 1)));
}

TEST_F(PlayerState, RemovingACounterLeavesTheOthers) {
  PlayData::AddItemCount("first", 1);
  PlayData::AddItemCount("ads_owl", 2);
  PlayData::RemoveItem("first");
  PlayData::RemoveItem("absent");
  EXPECT_EQ(PlayData::GetItemCount("first"), 0);
  // Ad views are counted under ads_ and the name: 3 needed less 2 seen leaves 1.
  EXPECT_EQ(PlayData::GetNeedMoreWatchAdCount("owl", 3), 1);
}

TEST_F(PlayerState, TheLevelRisesWithItsLastFreeDioramaAndUnlocksIcons) {
  Complete("0001_Farm");
  // Progress of 99 is still unfinished, so one of two dioramas is done and the level stands at
  // 0.5.
  PlayData::SetState("0002_Park", 99, "flags");
  PlayData::LevelUpIf(1);
  EXPECT_EQ(PlayData::GetLevelProgress(1), 0.5f);
  // Completion drops the state that was passed in and stores an empty one.
  EXPECT_EQ(PlayData::GetState("0001_Farm")->state, "");
  EXPECT_TRUE((ProfileIconData{.index = 2}.IsLocked()));

  Complete("0002_Park");
  PlayData::LevelUpIf(1);
  // This call must not raise the level a second time.
  PlayData::LevelUpIf(2);
  EXPECT_EQ(PlayData::GetStats(Statistics::Level), 2);
  EXPECT_EQ(PlayData::GetCompleteCount(), 2);
  EXPECT_TRUE(PlayData::ShowReviewPopup);
  for (const int index : {0, 1, 2, 3}) EXPECT_EQ((ProfileIconData{.index = index}.IsLocked()), index == 3);
}

TEST_F(PlayerState, APaidDioramaIsPaidOnce) {
  const DioramaListItemData paid{"0003_Paid"};
  PlayData::AddGem(100);
  EXPECT_TRUE(paid.IsLock());
  EXPECT_TRUE(PlayData::UnlockDioramaByGem(*paid.Info()));
  EXPECT_FALSE(PlayData::UnlockDioramaByGem(*paid.Info()));
  // A free diorama is not for sale. One of the three calls takes gems, and 100 less 40 leaves 60.
  EXPECT_FALSE(PlayData::UnlockDioramaByGem(*DioramaInfo::Get("0001_Farm")));
  EXPECT_FALSE(paid.IsLock());
  EXPECT_EQ(PlayData::Gems.Get(), 60);
  // An unlocked diorama has an entry with no state, which differs from the empty state of a
  // completed one.
  EXPECT_EQ(PlayData::GetState(paid.ID)->state, std::nullopt);
}

TEST_F(PlayerState, AttendanceCountsOnceInEachLocalDay) {
  // Dates are compared, not elapsed hours: two minutes across midnight count, almost 23 hours
  // within one day do not, and neither does a clock set back to an earlier day.
  const std::pair<const char*, bool> visits[] = {{"2024-03-14 23:59", true},
                                                 {"2024-03-15 00:01", true},
                                                 {"2024-03-15 23:00", false},
                                                 {"2024-03-13", false}};
  for (const auto& [time, counts] : visits) {
    SetClock(time);
    EXPECT_EQ(PlayData::CheckAttendance(), counts) << time;
  }
  for (const int hints : {0, 3}) {
    PlayData::Hints.Set(hints);
    PlayData::RefillHint();
    // The refill lifts an empty stock to one hint and adds nothing to a larger one.
    EXPECT_EQ(PlayData::Hints.Get(), std::max(hints, 1));
  }
}

TEST_F(PlayerState, TutorialStepsOnlyRise) {
  PlayData::SetTutorialComplete(TutorialProgress::MyDiorama);
  PlayData::SetTutorialComplete(TutorialProgress::SelectDiorama);
  EXPECT_EQ(PlayData::Data().tutorialProgress, 20);
}

TEST_F(PlayerState, NewSlotsHoldTheDefaultItemsAndGrantOneLight) {
  // The reference is used again after more slots have been added, so the list must not move its
  // elements as it grows.
  MyDioramaData& first = PlayData::GetMyDiorama(0);
  const Callback<int> onUnlocked{&owner, [this](int index) { answers.push_back(std::to_string(index)); }};
  // Asking for slot 3 creates the slots up to it, so the one unlocked next has index 4.
  PlayData::GetMyDiorama(3);
  PlayData::UnlockMyDioramaSlot(onUnlocked, onError);
  PlayData::AddGem(100);
  PlayData::UnlockMyDioramaSlot(onUnlocked, onError);
  EXPECT_THAT(answers, ElementsAre("no_gem", "4"));
  EXPECT_THAT(PlayData::Data().invenItems, ElementsAre(Pair("Light_0000_defaultDay", 1)));

  // Moving a default item leaves the slot a default one, while changing the order of the items
  // does not.
  first.items[0].position.x = 5;
  EXPECT_TRUE(first.IsDefault());
  std::swap(first.items[0], first.items[1]);
  EXPECT_FALSE(first.IsDefault());
  PlayData::InitMyDioramaTutorial();
  EXPECT_TRUE(first.IsDefault());
  EXPECT_EQ(PlayData::GetInvenItemCount(TutorialConstants::BasicBox), 1);
}

TEST_F(PlayerState, StartingTheEditorTutorialOverGivesBackWhatTheSlotHeld) {
  // The plate was replaced by a cow, and went back to the inventory; a barn was placed beside it.
  PlayData::GetMyDiorama(0).items = {{.key = "0001_Farm/Cow"},
                                     {.key = "b0000_basic/box001"},
                                     {.key = "0001_Farm/Barn"},
                                     {.key = "0001_Farm/Cow"}};
  // The reset returns two cows, a barn and a box, then takes a plate and a box for the default
  // slot. Plates go from 1 to 0, and boxes come to 1 + 1 - 1 = 1.
  PlayData::AddInvenItem("b0000_basic/plate", 1);
  PlayData::AddInvenItem("b0000_basic/box001", 1);
  // The second start must change nothing, or repeating the tutorial would multiply the items.
  for (int start = 0; start < 2; ++start) {
    PlayData::InitMyDioramaTutorial();
    EXPECT_TRUE(PlayData::GetMyDiorama(0).IsDefault());
    EXPECT_THAT(PlayData::Data().invenItems,
                UnorderedElementsAre(Pair("0001_Farm/Barn", 1), Pair("0001_Farm/Cow", 2),
                                     Pair("Light_0000_defaultDay", 1), Pair("b0000_basic/box001", 1),
                                     Pair("b0000_basic/plate", 0)));
  }
}

TEST_F(PlayerState, ASaveCannotPointAtASlotThatIsNotThere) {
  // With two slots, 2 is the first index past the end.
  for (const int index : {-1, 2, INT_MAX}) {
    PlayData::LoadFromBytes(fmt::format(R"({{"myDioramas":[{{}},{{}}],"currentDioramaIndex":{}}})", index));
    EXPECT_EQ(PlayData::CurrentMyDioramaIndex(), 0);
  }
}

}  // namespace

}  // namespace kestrapine
