#pragma once

#include <string>
#include <vector>

#include "tests/play/harness/Player.h"
#include "tests/play/steps/PopupSteps.h"

namespace kestrapine {

/// A player at the catalogue who has read the contest's guide, and whose first slot holds a decorated and
/// photographed diorama. Without an address the game runs its own back end.
Player Contestant(const std::string& title, const std::string& serverUrl = "", PlayerOptions options = {});
/// The same, with another first slot, and further members of the save.
Player ContestantWith(const Json& slot, const std::string& serverUrl = "", PlayerOptions options = {},
                      Json save = Json::object());
/// A slot that holds a plate with a stack of boxes on it.
Json DecoratedSlot(const std::string& title, int boxes = 1);

/// By the main button. It is over when the page has loaded, or failed to.
void OpenContests(Player& player);

/// Up to the moment that the first slot is sent.
void ChooseEntry(Player& player);
/// The same, and closes what follows. Gives the gems of the reward, or 0 when none came.
int EnterContest(Player& player);
void Withdraw(Player& player);
/// Ends the contest of the back end that the game runs itself, as its operator would.
void CloseOwnContest(Player& player);

/// The titles on a tab's cards, on screen or not.
std::vector<std::string> ListedTitles(Player& player, const std::string& tab = "voteTabUI");
/// The path of the card with that title, once it has been scrolled to.
std::string FindCard(Player& player, const std::string& title, const std::string& tab = "voteTabUI");
void OpenEntry(Player& player, const std::string& title, const std::string& tab = "voteTabUI");
void CloseEntry(Player& player);

std::string ShownLikes(Player& player);
void WriteComment(Player& player, const std::string& text);
/// The player's only one.
void RemoveComment(Player& player);
std::vector<std::string> ListedComments(Player& player);

/// Gives the titles of the gifts.
std::vector<std::string> OpenGiftBox(Player& player);
void CloseGiftBox(Player& player);
/// The first in the open box. Gives its gems.
int ReceiveGift(Player& player);

}  // namespace kestrapine
