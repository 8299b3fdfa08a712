/*
 * Provides the steps with which contest tests enter, browse, like, comment and collect gifts
 * through the player's screens. ContestantWith prepares a player with one decorated slot, and the
 * steps after it assume that OpenContests has been called. Lists are filled by a back end, so the
 * steps that read them first let WaitForAnswers see the spinners disappear. Texts and cards are
 * then found by node name, narrowed by a part of their path.
 */
#include "tests/play/steps/ContestSteps.h"

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/SettingsSteps.h"
#include "tests/support/ChildProcess.h"

namespace kestrapine {
namespace {

// Each label must have a text, since value() throws on an empty optional.
std::vector<std::string> TextsOf(const std::vector<UiNode>& labels) {
  std::vector<std::string> texts;
  for (const UiNode& label : labels) texts.push_back(label.text.value());
  return texts;
}

// The same node name occurs in several lists, so only labels whose path contains the given part
// are kept. Callers end that part with a slash, so that it cannot match the beginning of a longer
// name.
std::vector<UiNode> LabelsIn(Player& player, const std::string& list, const std::string& name) {
  std::vector<UiNode> labels = player.Look().All(name);
  std::erase_if(labels, [&](const UiNode& label) { return label.path.find(list) == std::string::npos; });
  return labels;
}

std::vector<UiNode> CardTitles(Player& player, const std::string& tab) {
  return LabelsIn(player, tab + "/content/listUI/", "titleText");
}

void WaitForAnswers(Player& player) {
  // Right after a tap no spinner may be up yet, and the wait would end at once. These steps give
  // it time to appear.
  player.Step(2);
  player.WaitUntil("the back end's answers", [&] { return player.Look().All("spinner").empty(); });
}

}  // namespace

Json DecoratedSlot(const std::string& title, int boxes) {
  Json items = {SavedItem(MediumPlate)};
  // The boxes form a tower: three of them stand at PlateTop, PlateTop + 1 and PlateTop + 2. With 0
  // only the plate is left.
  for (int box = 0; box < boxes; ++box) items.push_back(SavedItem(BasicBox, {1, PlateTop + box, 2}));
  return {{"title", title}, {"items", std::move(items)}};
}

Player Contestant(const std::string& title, const std::string& serverUrl, PlayerOptions options) {
  return ContestantWith(DecoratedSlot(title), serverUrl, std::move(options));
}

Player ContestantWith(const Json& slot, const std::string& serverUrl, PlayerOptions options, Json save) {
  if (!serverUrl.empty()) options.arguments.insert(options.arguments.end(), {"--server", serverUrl});
  // emplace keeps a value the caller has already set, whereas the line below replaces any dioramas
  // in the given save.
  options.prefs.emplace("contest.guide", 1);
  save["myDioramas"] = Json::array({slot});
  Player player = PlayerInMain({.save = save}, std::move(options));
  // The picture belongs to index 0, the only slot, which ChooseEntry later picks as slot0.
  Files::Write(player.DataFolder() / "images/mydiorama0.png",
               Picture({64, 64}, Color::Hex(0x2FBFB0)).ToPng());
  return player;
}

void OpenContests(Player& player) {
  player.Tap("contestButton");
  WaitForAnswers(player);
}

void ChooseEntry(Player& player) {
  player.Tap("submitButton");
  player.Tap("slot0");
  player.Tap("MyDioramaSlotPopup/card/confirmButton");
}

// Gives the gems received, or 0 if no reward popup followed the alert. The button's change to
// "withdraw" shows that the entry has been accepted.
int EnterContest(Player& player) {
  ChooseEntry(player);
  DismissAlert(player);
  const int gems = player.Sees("RewardPopup") ? CollectReward(player) : 0;
  player.WaitFor("submitButton/withdraw");
  WaitForAnswers(player);
  return gems;
}

// Works on the store in the player's own data folder, so it has no effect on a player that was
// given a server URL.
void CloseOwnContest(Player& player) {
  const std::string store = player.DataFolder() / "backend.db";
  const auto ended =
      ChildProcess::Run({ChildProcess::Built("kestrapine-server"), "close-contest", "en", "--store", store});
  if (ended.exitCode != 0) throw std::runtime_error("The contest did not close");
}

void Withdraw(Player& player) {
  player.Tap("submitButton");
  DismissAlert(player);
  player.WaitFor("submitButton/submit");
  WaitForAnswers(player);
}

std::vector<std::string> ListedTitles(Player& player, const std::string& tab) {
  WaitForAnswers(player);
  return TextsOf(CardTitles(player, tab));
}

std::string FindCard(Player& player, const std::string& title, const std::string& tab) {
  WaitForAnswers(player);
  for (const UiNode& label : CardTitles(player, tab)) {
    if (label.text != title) continue;
    // Cuts off the last part of the path: ".../item#2/titleText" becomes ".../item#2", the card
    // itself. If titles repeat, the first card wins, and it is scrolled into view so that it can
    // be tapped.
    const std::string card = label.path.substr(0, label.path.rfind('/'));
    player.ScrollTo(tab, card);
    return card;
  }
  throw std::runtime_error("No entry is called " + title + ". " + player.Look().Summary());
}

void OpenEntry(Player& player, const std::string& title, const std::string& tab) {
  player.Tap(FindCard(player, title, tab));
  player.WaitFor("ContestGalleryUI");
}

void CloseEntry(Player& player) {
  player.Tap("topBar/closeButton");
  WaitForAnswers(player);
}

std::string ShownLikes(Player& player) {
  player.Wait(0.3);
  return player.Text("likeButton");
}

void WriteComment(Player& player, const std::string& text) {
  player.Tap("inputField");
  player.Type(text);
  player.PressEnter();
  player.Wait(0.3);
}

void RemoveComment(Player& player) {
  player.Tap("removeButton");
  player.Tap("ConfirmPopup/card/buttons/confirmButton");
  player.WaitUntilGone("ConfirmPopup");
}

std::vector<std::string> ListedComments(Player& player) {
  return TextsOf(player.Look().All("commentText"));
}

std::vector<std::string> OpenGiftBox(Player& player) {
  player.Tap("giftButton");
  WaitForAnswers(player);
  player.Wait(0.3);
  return TextsOf(LabelsIn(player, "GiftBoxPopup/", "nameText"));
}

void CloseGiftBox(Player& player) {
  player.Tap("GiftBoxPopup/card/closeButton");
  player.WaitUntilGone("GiftBoxPopup");
}

int ReceiveGift(Player& player) {
  // Several gifts may show a button of this name, so the first visible one is tapped by position.
  // With none visible, at(0) throws.
  player.TapAt(player.Look().Visible("receive").at(0).Center());
  return CollectReward(player);
}

}  // namespace kestrapine
