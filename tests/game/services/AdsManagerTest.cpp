#include "game/services/AdsManager.h"
#include "platform/adverts/Adverts.h"
#include "platform/network/Network.h"
#include "tests/game/SmallGame.h"

namespace kestrapine {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedAdverts : public SmallGame {
 protected:
  RewardedAdverts() {
    // Keeps the showing for the test and returns true for a non-null one, which tells the service
    // that the advert is up.
    platform::Adverts::present = [this](auto shown) { return bool(showing = shown); };
    ads.Initialize();
  }

  void Load() {
    ads.CreateAndLoadRewardedAd();
    RunFrames();
  }
  void Show(const std::string& reward = "reward") {
    ads.ShowRewardedAd({&owner, [this, reward] { answers.push_back(reward); }},
                       {&owner, [this](const std::string& code) { answers.push_back(code); }});
  }

  platform::Network network{""};
  AdsManager& ads = *AdsManager::Instance();
  std::shared_ptr<platform::AdvertShowing> showing;
  std::vector<std::string> answers;
};

TEST_F(RewardedAdverts, WatchingPaysItsCallerOnceInALaterFrameAndLoadsTheNext) {
  Load();
  Show("first");
  // The first advert is still up, so this call is refused at once, before a frame has run.
  Show("second");
  showing->EarnReward();
  EXPECT_THAT(answers, ElementsAre("ad_no_fill"));
  RunFrames();
  // Earning a second time must not add a second "first" to the answers.
  showing->EarnReward();
  showing->Close();
  RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("ad_no_fill", "first"));
  EXPECT_TRUE(ads.IsRewardAdLoaded());
  // One request came from Load and the other from the service itself after the advert closed.
  EXPECT_EQ(Log::CountRecent("Advert requested: unit npa=1"), 2);
}

TEST_F(RewardedAdverts, ACardThatGoesEarlyPaysNothing) {
  Load();
  Show();
  showing.reset();
  RunFrames(3);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(ads.IsRewardAdLoaded());
}

TEST_F(RewardedAdverts, WithNoNetworkThereIsNoFillUntilTheCallerTriesAgain) {
  platform::Network::SetMode(platform::Network::Mode::Off);
  Show();
  Show();
  RunFrames();
  platform::Network::SetMode(platform::Network::Mode::On);
  RunFrames(3);
  Show();
  // The third call still fails although the network is back: only the explicit Load below clears
  // the failure.
  EXPECT_THAT(answers, ElementsAre("ad_not_ready", "ad_not_ready", "ad_no_fill"));
  EXPECT_EQ(ads.RewardedAdFailedCount(), 1);
  Load();
  EXPECT_TRUE(ads.IsRewardAdLoaded());
  EXPECT_EQ(ads.RewardedAdFailedCount(), 0);
}

TEST_F(RewardedAdverts, OneThatFailsToShowTellsItsCaller) {
  platform::Adverts::present = [](auto) { return false; };
  Load();
  Show();
  RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("ad_no_fill"));
  EXPECT_FALSE(ads.IsRewardAdLoaded());
}

TEST_F(RewardedAdverts, TheEditorPaysWithoutAnAdvert) {
  Configure([](ApplicationSettings& settings) { settings.host = HostKind::Editor; });
  Show();
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre("reward"));
  EXPECT_FALSE(showing);
}

}  // namespace

}  // namespace kestrapine
