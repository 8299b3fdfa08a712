/*
 * Checks what is laid over a scene: the advert card, the alerts for failed saves and a missing
 * connection, the debug console and the cover during a change of scene. Each test causes the
 * condition, lets some time pass and then looks for the text a player would see or counts the
 * popups.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Label.h"
#include "game/player/PlayData.h"
#include "game/services/AdsManager.h"
#include "game/text/Locale.h"
#include "game/ui/AdvertCard.h"
#include "game/ui/DebugConsole.h"
#include "game/ui/SceneSwitch.h"
#include "platform/adverts/Adverts.h"
#include "platform/network/Network.h"
#include "tests/game/ui/SceneFixture.h"
#include "tests/support/FullDisk.h"

namespace kestrapine {
namespace {

class OverlayTest : public SceneFixture {
 protected:
  // Searches the elements of all canvases for a visible label with exactly this text, so a label
  // that exists but is hidden does not count.
  static bool IsOnScreen(const std::string& text) {
    return std::ranges::any_of(Canvases::Elements(), [&text](const UiElement& element) {
      const Label* label = element.node->Get<Label>();
      return label && label->Text() == text && element.IsVisible();
    });
  }
};

TEST_F(OverlayTest, AnAdvertPaysOnlyWhenItIsWatchedToTheEnd) {
  platform::Adverts::present = AdvertCard::Present;
  const Ref<AdsManager> ads = AdsManager::Instance();
  ads->Initialize();
  ads->CreateAndLoadRewardedAd();
  int rewards = 0;
  const auto watch = [&](double seconds) {
    // Gives the advert time to load, both the one requested above and the one that follows the
    // first showing.
    Step(5);
    ads->ShowRewardedAd({ads.Get(), [&rewards] { ++rewards; }}, {});
    Wait(seconds);
  };

  // The card runs for about 3 seconds. Closed after 2.8 it pays nothing, and after 3.2 it has
  // paid.
  watch(2.8);
  EXPECT_TRUE(IsOnScreen("Reward in 1 s"));
  Tap(CenterOf(*Scenes::Find<AdvertCard>()->closeButton));
  Wait(1);
  EXPECT_EQ(rewards, 0);
  watch(3.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(PopupCount(), 0);
}

TEST_F(OverlayTest, ARunOfFailedWritesRaisesOneAlert) {
  PlayData::Load();
  for (int hints = 5; hints < 8; ++hints) {
    PlayData::Hints.Set(hints);
    {
      // The disk is full only within this block, so the alert itself is shown under normal
      // conditions.
      const FullDisk fullDisk;
      EXPECT_FALSE(PlayData::SaveData());
    }
    Settle();
  }
  // Three failed saves in a row share one alert.
  EXPECT_EQ(PopupCount(), 1);
  EXPECT_TRUE(IsOnScreen(Locale::Get("ui.popup.save.write_failed.title")));
}

TEST_F(OverlayTest, TheConnectionCheckSpeaksOnlyWithoutANetwork) {
  const platform::Network network("");
  EXPECT_FALSE(popups->ShowRequiredConnectionIf());
  EXPECT_EQ(PopupCount(), 0);
  platform::Network::SetMode(platform::Network::Mode::Off);
  EXPECT_TRUE(popups->ShowRequiredConnectionIf());
  Settle();
  EXPECT_TRUE(IsOnScreen("You need to be online for this. Check your connection and try again."));
}

TEST_F(OverlayTest, TheConsoleFollowsTheLogInDebugBuildsOnly) {
  DebugConsole::Install();
  // Outside a debug build Install adds nothing.
  EXPECT_FALSE(Scenes::Find<DebugConsole>());

  ApplicationSettings settings = Application::Settings();
  settings.isDebug = true;
  Application::Configure(settings);
  DebugConsole::Install();
  // A second call must not add a second console.
  DebugConsole::Install();
  Step();
  ASSERT_EQ(Scenes::FindAll<DebugConsole>().size(), 1);
  Tap(CenterOf(UiRect::Of(*Scenes::FindNamed("consoleButton"))));
  // Far more lines than before, of which the newest has to be in view.
  for (int number = 1; number <= 150; ++number) Log::Info("Line {}", number);
  Step();
  EXPECT_TRUE(IsOnScreen("Line 150"));
  Tap(CenterOf(UiRect::Of(*Scenes::FindNamed("hideConsoleButton"))));
  EXPECT_FALSE(IsOnScreen("Line 150"));
}

TEST_F(OverlayTest, TheSceneIsSwitchedInPlaceBehindTheWaitingPopup) {
  Scenes::Register("Next", [](Node&) {});
  // The popups run the switch, and the scene it replaces is not asked to. The waiting popup is up
  // after 0.15 seconds, and the new scene has taken over by 0.25.
  popups->Start(SceneSwitch::InPlace("Next"));
  Wait(0.15);
  EXPECT_TRUE(IsOnScreen("Just a moment…"));
  EXPECT_TRUE(SceneSwitch::IsUnderWay());
  Wait(0.1);
  EXPECT_EQ(Scenes::Root().name, "Next");
  EXPECT_FALSE(SceneSwitch::IsUnderWay());
}

}  // namespace
}  // namespace kestrapine
