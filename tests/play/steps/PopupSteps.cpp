/*
 * Answers popups and fills text fields, with one shared routine that waits for a popup, presses
 * its button and waits until it is gone.
 */
#include "tests/play/steps/PopupSteps.h"

namespace kestrapine {
namespace {

void CloseWith(Player& player, const std::string& popup, const std::string& button) {
  player.WaitFor(popup + "/card");
  player.ExpectReadable();
  const std::string inRow = popup + "/card/buttons/" + button;
  // The button may sit in the card's row of buttons or directly on the card.
  player.Tap(player.Sees(inRow) ? inRow : popup + "/card/" + button);
  player.WaitUntil(popup + " to close", [&] { return player.Look().All(popup).empty(); });
}

}  // namespace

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

void Fill(Player& player, const std::string& field, const std::string& text) {
  player.Tap(field);
  player.Do("key end");
  // Bytes are never fewer than characters, so the presses suffice: a UTF-8 "é" gets two. An empty
  // field gets none.
  const std::size_t bytes = player.Look().All(field + "/window/text").at(0).text->size();
  for (std::size_t erased = 0; erased < bytes; ++erased) player.Do("key backspace");
  player.Step();
  if (!text.empty()) player.Type(text);
  player.PressEnter();
}

}  // namespace kestrapine
