#include "tests/play/steps/SettingsSteps.h"

#include <gmock/gmock.h>

namespace kestrapine {
namespace {

void CloseWith(Player& player, const std::string& popup, const std::string& button) {
  player.WaitFor(popup + "/card");
  player.ExpectReadable();
  const std::string inRow = popup + "/card/buttons/" + button;
  player.Tap(player.Sees(inRow) ? inRow : popup + "/card/" + button);
  player.WaitUntil(popup + " to close", [&] { return player.Look().All(popup).empty(); });
}

}  // namespace

PlayerOptions SharedBackEnd::Options(std::vector<std::string> arguments) const {
  arguments.insert(arguments.end(), {"--server", server.Url()});
  return {.arguments = arguments};
}

Json SharedBackEnd::Get(const std::string& path) const {
  return Json::parse(ServerProcess::Operate(store, {"get", path}));
}

void SharedBackEnd::Set(const std::string& path, const Json& value) const {
  ServerProcess::Operate(store, {"set", path, value.dump()});
}

void TapInSettings(Player& player, const std::string& control) {
  if (!player.Sees("SettingsPopup")) player.Tap("settingsButton");
  player.Tap(control);
}

void Confirm(Player& player, const std::string& popup) {
  CloseWith(player, popup, "confirmButton");
}

void Dismiss(Player& player, const std::string& popup) {
  CloseWith(player, popup, "closeButton");
}

std::string DismissAlert(Player& player) {
  const std::string message = player.Text("AlertPopup/card/body/messageText");
  Dismiss(player, "AlertPopup");
  return message;
}

void AcceptLoadedSave(Player& player) {
  EXPECT_EQ(DismissAlert(player), "Your saved game has been loaded.");
  player.WaitForScene("Loading");
  WaitForMain(player);
}

void Fill(Player& player, const std::string& field, const std::string& text) {
  player.Tap(field);
  player.Do("key end");
  const std::size_t bytes = player.Look().All(field + "/window/text").at(0).text->size();
  for (std::size_t erased = 0; erased < bytes; ++erased) player.Do("key backspace");
  player.Step();
  if (!text.empty()) player.Type(text);
  player.PressEnter();
}

std::vector<std::string> OpenedUrls(Player& player) {
  return player.Do("device").at("openedUrls");
}

}  // namespace kestrapine
