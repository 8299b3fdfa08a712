/*
 * Runs saving, loading and signing in as each kind of host does them, against a test server and
 * through the popups and buttons on the screen. Start selects the host, Authenticate signs in, and
 * Exchange lets requests and frames run until answers have arrived. Loading has two steps that the
 * tests keep apart: LoadCloudData fetches bytes, and LoadFromCloud applies them to the player's
 * data. Outcomes are read from the alerts, the player data and the name of the scene to load.
 */
#include "engine/core/Files.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cloud/GameServiceManager.h"
#include "game/text/Locale.h"
#include "game/ui/DialogPopup.h"
#include "game/ui/SceneSwitch.h"
#include "platform/gameservice/GameService.h"
#include "tests/game/online/OnlineFixture.h"
#include "tests/support/ApiClient.h"

namespace kestrapine {
namespace {

using platform::Network;
using Loaded = Answers<std::optional<std::string>>;

class CloudSave : public OnlineFixture {
 protected:
  CloudSave() {
    // Applying a save switches scenes, so the loading scene must be known, but nothing in it
    // matters here.
    Scenes::Register(SceneSwitch::LoadingSceneName, [](Node&) {});
  }

  // The host is set before the service is asked for its platform, so that the platform returned is
  // the one for that host.
  PlatformBase& Start(HostKind host) {
    ApplicationSettings settings = Application::Settings();
    settings.host = host;
    Application::Configure(settings);
    return service->Platform();
  }

  void Authenticate() {
    // The second request is made before the first has been answered, and both have to be told of
    // the success.
    SignedIn first, second;
    service->Authenticate(first);
    service->Authenticate(second);
    Exchange();
    ASSERT_TRUE(first.Value() && second.Value());
  }

  void TapButton(const std::string& name) {
    // The list of saves arrives from the server, so its buttons may not exist until some frames
    // have passed. The frames after the tap let the choice be answered.
    Exchange(30);
    Tap(CenterOf(*Ref(Ref(Scenes::FindNamed(name))->Get<Button>())));
    Exchange(30);
  }

  /// Closes it, too.
  /// With the text of the cause below it, when one is given.
  void ExpectAlert(const std::string& message, const std::string& cause = "") {
    Exchange(30);
    const Ref<DialogPopup> alert = Scenes::Find<DialogPopup>();
    ASSERT_TRUE(alert) << message;
    EXPECT_EQ(alert->messageText->Text(),
              Locale::Get("platform.popup.msg." + message) +
                  (cause.empty() ? "" : "\n" + Locale::Get("ui.popup.error." + cause)));
    // No scene switch may have begun while the alert is up. After a load, it follows once the
    // alert is hidden.
    EXPECT_EQ(SceneSwitch::SceneNameToLoad(), "");
    alert->Hide();
    Step();
  }

  /// Through the same account, as from a machine that the key was copied to.
  void SaveFromAnotherDevice(const std::string& base64, int playedSeconds) {
    ApiClient device(server.Port());
    // The key is read from the data folder, so the player has to be signed in first. The file's
    // last character is not part of what is sent.
    const std::string key =
        Files::Read(Application::Settings().dataFolder / platform::GameService::KeyFileName);
    device.token =
        device.Call("POST", "/game-service/signin", {{"key", key.substr(0, key.size() - 1)}})["token"];
    // Written straight to the server, so the service under test has not seen this save when it
    // next tries to store its own.
    device.Call(
        "PUT", "/game-service/saves/Autosaved",
        {{"data", base64}, {"description", "Elsewhere"}, {"playedSeconds", playedSeconds}, {"revision", 0}});
  }

  Ref<GameServiceManager> service = GameServiceManager::Instance();
};

TEST_F(CloudSave, OnAndroidASaveIsChosenAndRestored) {
  PlatformBase& android = Start(HostKind::Android);
  android.CheckSave();
  Exchange();
  EXPECT_EQ(PopupCount(), 0u) << "nothing is saved before signing in";
  Authenticate();
  EXPECT_THAT(PlayData::UserName(), testing::StartsWith("Player "));
  // The second save has to replace the first. Afterwards the cloud holds 10 gems, and the 100
  // added below exist on the device alone.
  for (int save = 0; save < 2; ++save) {
    PlayData::AddGem(5);
    android.CheckSave();
    ExpectAlert("saved");
  }
  PlayData::AddGem(100);

  Loaded loaded;
  android.LoadCloudData(loaded);
  // Closing the list is not a failure: the callback is not called and no alert appears.
  TapButton("closeButton");
  EXPECT_EQ(loaded.calls.size() + PopupCount(), 0u);
  android.LoadCloudData(loaded);
  TapButton("Autosaved");
  EXPECT_EQ(loaded.Value(), android.GetBytes());
  // Fetching alone applies nothing, so the gems are still 5 + 5 + 100.
  EXPECT_EQ(PlayData::Gems.Get(), 110);

  service->LoadFromCloud();
  EXPECT_EQ(PlayData::Gems.Get(), 10);
  // The restored data is also written to the device at once, not just held in memory.
  EXPECT_EQ(PlayData::LoadDataFromBytes(Prefs::GetString(PlayData::SaveFileName))->gems, 10);
  ExpectAlert("loaded");
  EXPECT_EQ(SceneSwitch::SceneNameToLoad(), "Main");
}

TEST_F(CloudSave, OnAndroidEveryFailureIsToldAndChangesNothing) {
  PlatformBase& android = Start(HostKind::Android);
  Authenticate();
  PlayData::AddGem(5);
  Network::SetMode(Network::Mode::Off);
  android.Save();
  ExpectAlert("save_failed", "required_connection");
  // An empty callback is allowed, and the failure is still shown.
  android.LoadCloudData({});
  ExpectAlert("load_failed", "required_connection");
  // Nothing has been fetched, so there are no bytes to apply, and the alert names no cause.
  android.LoadFromCloud();
  ExpectAlert("load_failed");
  Network::SetMode(Network::Mode::On);

  // An hour is longer than this player has played, which is the ground for refusing the save
  // below.
  SaveFromAnotherDevice("bm90IGEgc2F2ZQ==", 3600);
  android.Save();
  ExpectAlert("save_failed", "cloud_played_longer");
  android.LoadCloudData({});
  TapButton("Autosaved");
  // The bytes are handed over unchecked. That they are no save is found out when they are applied,
  // and the gems stay as they were.
  EXPECT_EQ(android.GetBytes(), "not a save");
  android.LoadFromCloud();
  ExpectAlert("load_failed");
  EXPECT_EQ(PlayData::Gems.Get(), 5);

  // The same call that was refused above is accepted now that the other device's save has been
  // fetched.
  android.Save();
  ExpectAlert("saved");
}

TEST_F(CloudSave, OnIosThereIsOnlySigningIn) {
  PlatformBase& ios = Start(HostKind::Ios);
  PlayData::SetUserName("Ada");
  Authenticate();
  Loaded loaded;
  ios.CheckSave();
  ios.Save();
  ios.LoadCloudData(loaded);
  Exchange();
  EXPECT_EQ(loaded.calls.size() + PopupCount(), 0u);
  // Signing in leaves the chosen name alone, whereas on Android the name then starts with Player.
  EXPECT_EQ(PlayData::UserName(), "Ada");
}

TEST_F(CloudSave, InTheEditorAFileStandsInForTheCloud) {
  PlatformBase& editor = Start(HostKind::Editor);
  const std::filesystem::path file = Application::Settings().dataFolder / "savefile.json";
  Loaded nothing, saved, remembered;
  editor.LoadCloudData(nothing);
  // Without a file the callback is still called, with no value.
  EXPECT_EQ(nothing.Value(), std::nullopt);
  editor.Save();
  ExpectAlert("saved");
  editor.LoadCloudData(saved);
  EXPECT_EQ(saved.Value(), Files::Read(file));
  remove(file);
  // The file is gone, so the bytes can only come from what the editor platform keeps in memory.
  editor.LoadCloudData(remembered);
  EXPECT_EQ(remembered.Value(), saved.Value());

  // Puts a folder that is not empty where the file belongs, so that writing it must fail.
  create_directories(file / "in the way");
  editor.Save();
  ExpectAlert("save_failed");
}

TEST_F(CloudSave, InTheEditorSignInsShareOneDialog) {
  Start(HostKind::Editor);
  OnSignIn report;
  PlatformBase::showSignInDialog = [&](OnSignIn onSignIn) -> Popup& {
    // Keeps the callback instead of answering, so both requests are waiting when the dialogs are
    // counted.
    report = onSignIn;
    return popups->Alert("Sign in", "");
  };
  SignedIn first, second;
  // The two requests come in by different ways, the back end and the service. One report then has
  // to answer both.
  db->SignIn(first);
  service->Authenticate(second);
  EXPECT_EQ(PopupCount(), 1u);
  report(true, {});
  EXPECT_TRUE(first.Value() && second.Value());
  EXPECT_EQ(PlayData::UserName(), "[DEV] tarvo");
  EXPECT_EQ(Prefs::GetString("signedIn"), "t");
}

}  // namespace
}  // namespace kestrapine
