/*
 * Works the settings popup, and lets several players and a test's operator use one store through a
 * server process.
 */
#include "tests/play/steps/SettingsSteps.h"

#include <gmock/gmock.h>

namespace kestrapine {

PlayerOptions SharedBackEnd::Options(std::vector<std::string> arguments) const {
  arguments.insert(arguments.end(), {"--server", server.Url()});
  return {.arguments = arguments};
}

Json SharedBackEnd::Get(const std::string& path) const {
  return Json::parse(ServerProcess::Operate(store, {"get", path}));
}

// The value is passed as JSON text, so a string keeps its quotes.
void SharedBackEnd::Set(const std::string& path, const Json& value) const {
  ServerProcess::Operate(store, {"set", path, value.dump()});
}

void TapInSettings(Player& player, const std::string& control) {
  if (!player.Sees("SettingsPopup")) player.Tap("settingsButton");
  player.Tap(control);
}

void AcceptLoadedSave(Player& player) {
  // A wrong message is recorded as a failure, but the steps go on through the reload.
  EXPECT_EQ(DismissAlert(player), "Your saved game has been loaded.");
  player.WaitForScene("Loading");
  WaitForMain(player);
}

std::vector<std::string> OpenedUrls(Player& player) {
  return player.Do("device").at("openedUrls");
}

}  // namespace kestrapine
