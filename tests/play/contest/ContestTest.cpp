/*
 * Plays the contest from entry to prize by driving real games, tap by tap, and reading their
 * screens, most of them against a ContestServer and a few with no server at all. Helpers near the
 * top hold the steps that the journey with a server and the one without share, and they count on
 * an entry titled "Pier" and on the gems paid so far. Many tests change the back end, or hold back
 * the network, while a game still shows the older state, so the order of their steps is what they
 * test.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/contest/ContestServer.h"
#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using Texts = std::vector<std::string>;

const std::string AwardButton = "ContestAwardPopup/card/buttons/closeButton";

/// A player who has made and named a diorama in the editor.
Player Builder(std::vector<std::string> arguments) {
  // The 5 gems go on the box bought below, so the later totals hold nothing but rewards. The pref
  // marks the guide as seen; without it, the first visit opens with a welcome message.
  Player player =
      PlayerInMain({.gems = 5}, {.prefs = {{"contest.guide", 1}}, .arguments = std::move(arguments)});
  OpenEditor(player);
  BuyInStore(player, "b0000_basic", "box001");
  TapInStore(player, "b0000_basic", "box001");
  Deselect(player);
  player.Tap("titleInput");
  // Ten presses clear the title that the game gave, provided it has at most ten letters. Anything
  // left over would stand before "Pier", and no later search for that title would find the entry.
  for (int letter = 0; letter < 10; ++letter) player.Do("key backspace");
  player.Type("Pier");
  player.Tap("topBar/backButton");
  return player;
}

// Needs the entry open and not yet liked. It reopens the entry twice, because only a fresh opening
// shows that the heart, the comment and its removal were kept and not merely drawn.
void LikeCommentAndTakeItBack(Player& player) {
  player.Tap("likeButton");
  EXPECT_EQ(ShownLikes(player), "1");
  // One "!" is too little to be listed and stays in the field. The second is typed behind it, so
  // the entry ends up with the single comment "!!" and not with two.
  WriteComment(player, "!");
  EXPECT_EQ(ListedComments(player), Texts());
  WriteComment(player, "!");
  CloseEntry(player);

  OpenEntry(player, "Pier");
  EXPECT_EQ(ShownLikes(player), "1");
  // A heart is given once: after reopening, the button is still spent.
  EXPECT_FALSE(player.Look()["likeButton"].interactable);
  EXPECT_EQ(ListedComments(player), Texts{"!!"});
  RemoveComment(player);
  CloseEntry(player);

  OpenEntry(player, "Pier");
  EXPECT_EQ(ListedComments(player), Texts());
  CloseEntry(player);
}

// Needs a player who has already been paid for entering this contest.
void WithdrawAndEnterAgain(Player& player) {
  Withdraw(player);
  EXPECT_EQ(ListedTitles(player), Texts());
  // The reward of 20 is paid once for a contest, so the second entry brings 0 and the total stays
  // at 20: 5 to start with, less 5 for the box, plus 20.
  EXPECT_EQ(EnterContest(player), 0);
  EXPECT_EQ(ListedTitles(player), Texts{"Pier"});
  EXPECT_EQ(ShownGems(player), 20);
}

// Call it once the contest is closed, with 20 gems in hand. Closing the award popup leads to the
// screenshot of the entry, going back from there to the entry, and closing that to the results
// tab, so the taps can't be reordered.
void ExpectFirstPrizeOnce(Player& winner) {
  OpenContests(winner);
  EXPECT_EQ(winner.Text("ContestAwardPopup/card/body"),
            "Your diorama came in at No. 1! Prizes are sent to your gift box.");
  winner.Tap(AwardButton);
  EXPECT_EQ(winner.Text("screenshotDesc"), "Contest #1");
  winner.Tap("screenshotUI/controls/backButton");
  CloseEntry(winner);
  EXPECT_EQ(winner.Text("myInfo"), "Results of contest #1");
  EXPECT_EQ(ListedTitles(winner, "resultTabUI"), Texts{"Pier"});
  // Back on the contest screen, the award isn't announced a second time.
  EXPECT_FALSE(winner.Sees("ContestAwardPopup"));

  EXPECT_EQ(OpenGiftBox(winner), Texts{"Contest #1 prize"});
  EXPECT_EQ(winner.Text("giftButton/notificationIcon"), "1");
  EXPECT_EQ(ReceiveGift(winner), 300);
  EXPECT_TRUE(winner.Sees("noListLabel"));
  EXPECT_FALSE(winner.Sees("giftButton/notificationIcon"));

  // A killed game keeps just what it has stored. The award must stay seen and the gift received:
  // 20 gems and the prize of 300 make 320, and a second payment would make 620.
  winner.KillAndStartAgain();
  WaitForMain(winner);
  OpenContests(winner);
  EXPECT_FALSE(winner.Sees("ContestAwardPopup"));
  EXPECT_EQ(OpenGiftBox(winner), Texts());
  EXPECT_EQ(ShownGems(winner), 320);
}

TEST(Contest, TwoPlayersGoFromEntryToPrize) {
  const ContestServer server;
  Player author = Builder({"--server", server.Url()});
  Player visitor = Contestant("Shed", server.Url());
  OpenContests(author);
  EXPECT_EQ(EnterContest(author), 20);

  OpenContests(visitor);
  EXPECT_TRUE(visitor.Sees(FindCard(visitor, "Pier") + "/thumbnail/picture"));
  // The path reads as language, contest number and entry key. The bytes must match the file of the
  // author's first slot, so the picture has travelled unchanged.
  EXPECT_EQ(Files::Read(visitor.DataFolder() / "images/contest/en/1/0.png"),
            Files::Read(author.DataFolder() / "images/mydiorama0.png"));
  OpenEntry(visitor, "Pier");
  author.Tap("submittedEntryButton");
  author.WaitFor("ContestGalleryUI");
  EXPECT_EQ(ShownItem(visitor, 1)["key"], BasicBox);
  // Compares the whole scene as both games report it, the visitor's having come by way of the
  // server.
  EXPECT_EQ(visitor.Do("diorama"), author.Do("diorama"));
  CloseEntry(author);
  LikeCommentAndTakeItBack(visitor);

  WithdrawAndEnterAgain(author);
  // The visitor's list dates from before the withdrawal, so its card still stands for entry 0. The
  // author's new entry has another key, and the old one must not lead to it.
  visitor.Tap(FindCard(visitor, "Pier"));
  EXPECT_EQ(DismissAlert(visitor), "Entry 0 is no longer in the contest.");

  server.CloseContest();
  ExpectFirstPrizeOnce(author);

  OpenContests(visitor);
  EXPECT_FALSE(visitor.Sees("ContestAwardPopup"));
  visitor.Tap("resultTabButton");
  OpenEntry(visitor, "Pier", "resultTabUI");
  visitor.Tap("shareButton");
  // The screenshot must not open for an entry of someone else. Without the wait, the check could
  // pass before the screen had time to appear.
  visitor.Wait(1);
  EXPECT_FALSE(visitor.Sees("screenshotDesc"));
}

// The same helpers run with one player in both parts, so here the heart and the comment go to the
// player's own entry.
TEST(Contest, OnePlayerDoesTheSameWithoutAServer) {
  Player player = Builder({});
  OpenContests(player);
  EXPECT_EQ(EnterContest(player), 20);
  OpenEntry(player, "Pier");
  LikeCommentAndTakeItBack(player);
  WithdrawAndEnterAgain(player);

  // There is no server process to operate, so the contest is closed through the game's own store.
  CloseOwnContest(player);
  ExpectFirstPrizeOnce(player);
}

Picture PictureIn(const Player& player, const std::string& name) {
  return Picture::FromFileBytes(Files::Read(player.DataFolder() / "images" / name));
}

/// Whether something stands in the middle of the backdrop, which is all that an empty scene shows.
bool ShowsADiorama(const Picture& picture) {
  const Color middle = picture.At(picture.Width() / 2, picture.Height() / 2);
  const Color corner = picture.At(0, 0);
  // Adds up the differences of the three channels. A difference of 0.2 in each gives 0.6 and
  // counts as a diorama; 0.05 in each gives 0.15, which passes for the shading of a backdrop.
  return std::abs(middle.r - corner.r) + std::abs(middle.g - corner.g) + std::abs(middle.b - corner.b) > 0.3f;
}

TEST(Contest, ADioramaFromAnotherMachineIsPicturedThereAndEntered) {
  const ContestServer server;
  Player author = Builder({"--server", server.Url()});
  TapInSettings(author, "saveButton");
  EXPECT_EQ(DismissAlert(author), "Your game has been saved to the cloud.");

  // Its own slot's picture is of no use for the slot that replaces it.
  Player second = Contestant("Shed", server.Url());
  // Read now, since the picture of the loaded diorama will go into a file of the same name.
  const Picture ownPicture = PictureIn(second, "mydiorama0.png");
  // With the author's key, the second game acts as the author's account and finds its saves. The
  // copy throws if the folder already has such a file, so it must come before anything that would
  // give this game a key of its own.
  std::filesystem::copy(author.DataFolder() / "device-account.key", second.DataFolder());
  TapInSettings(second, "loadButton");
  second.Tap("Autosaved");
  Confirm(second, "CloudPopup");
  AcceptLoadedSave(second);
  OpenContests(second);
  second.Tap("submitButton");
  second.WaitFor("slot0/picture/thumbnailIcon");
  const Picture taken = PictureIn(second, "mydiorama0.png");
  EXPECT_EQ(taken.Size(), IVec2(256));
  // A picture left over from the replaced slot would still be a valid one, so the test asks for a
  // different one as well as for a diorama in it.
  EXPECT_NE(taken, ownPicture);
  EXPECT_TRUE(ShowsADiorama(taken));
  // These are the steps of an entry done singly, because the picture had to be looked at between
  // opening the slots and choosing one.
  second.Tap("slot0");
  second.Tap("MyDioramaSlotPopup/card/confirmButton");
  DismissAlert(second);
  EXPECT_EQ(CollectReward(second), 20);

  Player visitor = Contestant("Barn", server.Url());
  OpenContests(visitor);
  EXPECT_TRUE(visitor.Sees(FindCard(visitor, "Pier") + "/thumbnail/picture"));
  // A third player starts with no pictures, so this one can only have come from the server.
  EXPECT_EQ(PictureIn(visitor, "contest/en/1/0.png"), taken);
}

TEST(Contest, AnEmptySlotGetsNoPictureAndIsRefused) {
  const Json save = {{"myDioramas", Json::array({SavedSlot(Json::array())})}};
  Player player = PlayerInMain({.save = save}, {.prefs = {{"contest.guide", 1}}});
  OpenContests(player);
  ChooseEntry(player);
  EXPECT_EQ(player.Text("MessagePopup"), "Decorate a diorama of your own, then enter it!");
  EXPECT_FALSE(std::filesystem::exists(player.DataFolder() / "images/mydiorama0.png"));
  player.Tap("submitButton");
  player.WaitFor("slot0");
  // The slot is listed before its picture would be, so time must pass before its absence means
  // anything.
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("slot0/picture/thumbnailIcon"));
}

TEST(Contest, ASlotPictureThatCannotBeShownIsTakenAgain) {
  const Json slot = SavedSlot({SavedItem(MediumPlate), SavedItem(BasicBox, {0, PlateTop, 0})});
  Player player =
      PlayerInMain({.save = {{"myDioramas", Json::array({slot})}}}, {.prefs = {{"contest.guide", 1}}});
  const std::filesystem::path file = player.DataFolder() / "images/mydiorama0.png";
  std::filesystem::create_directories(file.parent_path());
  // The file exists and begins as a PNG does, then breaks off. A game that asked merely whether
  // there is a file would keep it.
  Files::Write(file, "\x89PNG\r\n\x1a\n cut short");
  OpenContests(player);
  player.Tap("submitButton");
  player.WaitFor("slot0/picture/thumbnailIcon");
  EXPECT_TRUE(ShowsADiorama(PictureIn(player, "mydiorama0.png")));
}

/// Their answers wait for the next frame, and whatever is sent then is held again.
void LetHeldRequestsThrough(Player& player) {
  // No frame runs between the two commands, so just the requests already waiting get out.
  player.Do("network on");
  player.Do("network hold");
}

/// Leaves the entry itself held back.
void SendEntryUpToItsKey(Player& player) {
  player.Tap("submitButton");
  player.Tap("slot0");
  // Entering takes two requests: one for a key, then one with the entry. The first is held, then
  // let through, and the three frames at the end let its answer arrive and the second request be
  // made, which is held in its turn.
  player.Do("network hold");
  player.Tap("MyDioramaSlotPopup/card/confirmButton");
  player.Wait(1);
  LetHeldRequestsThrough(player);
  player.Step(3);
}

TEST(Contest, ALateEntryIsToldSoAndMayJoinTheNextContest) {
  const ContestServer server;
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  // The open game isn't told, so it goes on to enter contest 1.
  server.CloseContest();
  ChooseEntry(player);
  EXPECT_EQ(DismissAlert(player), "That contest has just ended. You can enter the new one!");
  EXPECT_EQ(player.TakeErrors().size(), 1);
  // A refused entry pays nothing, and the screen moves on to contest 2 without being reopened. The
  // entry there pays its 20 as usual.
  EXPECT_EQ(ShownGems(player), 0);
  EXPECT_EQ(player.Text("banner/titleText"), "Contest #2");
  EXPECT_EQ(EnterContest(player), 20);
}

TEST(Contest, AWithdrawalThatIsLateOrRepeatedSaysWhatBecameOfTheEntry) {
  const ContestServer server;
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  EnterContest(player);
  // Wipes the entry from the back end while the game still shows it, as if an earlier withdrawal
  // had gone through unanswered. The second one must then end like any other.
  server.Set("meta", nullptr);
  server.Set("submits", nullptr);
  Withdraw(player);

  EnterContest(player);
  server.CloseContest();
  player.Tap("submitButton");
  EXPECT_EQ(DismissAlert(player), "That contest has just ended, so your entry stays in it.");
  player.WaitFor("ContestAwardPopup/card");
  EXPECT_EQ(player.TakeErrors().size(), 2);
}

TEST(Contest, AnEntryThatArrivedUnansweredGetsItsPictureAndRewardAtTheNextVisit) {
  const ContestServer server;
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  SendEntryUpToItsKey(player);
  // The entry goes out, but its answer would be handled in the next frame. Killing the game before
  // one runs leaves an entry that the server has and the game knows nothing of.
  LetHeldRequestsThrough(player);
  player.KillAndStartAgain();
  WaitForMain(player);
  ASSERT_EQ(server.Get("meta/en/1/0/t"), "Pier");
  ApiClient rival = server.NewRival();
  // The picture is sent after the entry, so at this point there is none.
  ASSERT_EQ(rival.Send("GET", "/files/images/contest/en/1/0.png").status, 404);

  OpenContests(player);
  EXPECT_EQ(CollectReward(player), 20);
  EXPECT_EQ(rival.Send("GET", "/files/images/contest/en/1/0.png").status, 200);
  // The note of an unfinished entry must go once it is completed.
  EXPECT_EQ(player.Prefs().dump().find("contest.unsent"), std::string::npos);
}

TEST(Contest, AnEntryThatArrivedUnansweredIsCompletedByTheNextTry) {
  const ContestServer server;
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  SendEntryUpToItsKey(player);
  DismissAlert(player);
  const std::string uid = server.Get("users").begin().key();
  // The entry itself never left the game, so the two records it would have made are written by
  // hand: the entry under key 0, and the player's pointer to it. The first user is the right one,
  // as nobody else has joined.
  server.Set("meta/en/1/0", {{"u", uid}, {"t", "Pier"}});
  server.Set("submits/" + uid + "/en/1", "0");

  player.Do("network on");
  EXPECT_EQ(EnterContest(player), 20);
  player.TakeErrors();
  EXPECT_EQ(server.NewRival().Send("GET", "/files/images/contest/en/1/0.png").status, 200);
}

TEST(Contest, OneBackEndsPicturesAreNotShownForAnothersEntries) {
  Player player = Contestant("Pier");
  OpenContests(player);
  EnterContest(player);
  // The server's first entry has the language and contest number of the player's own earlier one.
  // It comes without a picture, so a picture on its card could only be the one kept from the other
  // back end.
  const ContestServer server;
  server.AddEntry("Barn");
  player.QuitAndStartAgain({"--server", server.Url()});
  WaitForMain(player);
  OpenContests(player);
  EXPECT_TRUE(player.Sees(FindCard(player, "Barn") + "/thumbnail/placeholder"));
}

TEST(Contest, TheFirstVisitTeachesAndTheTabIsKept) {
  Player player = PlayerInMain();
  OpenContests(player);
  EXPECT_EQ(player.Text("MessagePopup"), "Welcome to the diorama contest!");
  player.Wait(10);
  player.Tap("submitButton");
  EXPECT_EQ(player.Text("MessagePopup"), "Decorate a diorama of your own, then enter it!");
  player.WaitUntilGone("MessagePopup");
  player.Tap("guideButton");
  player.Tap("ContestGuidePopup/card/buttons/closeButton");
  player.WaitUntilGone("ContestGuidePopup");
  EXPECT_FALSE(player.Sees("guideHiglighter"));

  player.Drag({60, 300}, {480, 300});
  player.WaitFor("resultTabButton/selectOn");
  player.PressBack();
  player.WaitUntilGone("NewContestUI");
  OpenContests(player);
  EXPECT_EQ(player.Text("resultTabUI/content/notice/titleText"), "No winners yet");
  player.Tap("voteTabButton");
  OpenContests(player);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("MessagePopup"));
}

TEST(Contest, AnotherLanguageBringsItsOwnContest) {
  Player player = Contestant("Pier");
  OpenContests(player);
  EnterContest(player);
  TapInSettings(player, "languageToggleGroup/German");
  EXPECT_EQ(ListedTitles(player), Texts());
  // A contest belongs to a language, so the player who has entered the English one is invited to
  // enter the German one.
  EXPECT_TRUE(player.Sees("submitButton/submit"));
}

TEST(Contest, PagesReachTheNewestEntryAndArrowsWrapRound) {
  const ContestServer server;
  // Eleven entries for pages of ten: a page ends with 9 or, if it reaches the newest, with 10.
  for (int key = 0; key <= 10; ++key) server.AddEntry(std::to_string(key));
  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  std::set<std::string> lastOfPage;
  Texts titles;
  // Pages are drawn at random, so the loop stops as soon as both endings have turned up and gives
  // up after 20 draws. Afterwards titles holds the page still on screen, which the arrows below
  // rely on.
  for (int draw = 0; draw < 20 && lastOfPage.size() < 2; ++draw) {
    player.Tap("shuffleButton");
    titles = ListedTitles(player);
    ASSERT_EQ(titles.size(), 10);
    lastOfPage.insert(titles.back());
  }
  EXPECT_EQ(lastOfPage, (std::set<std::string>{"9", "10"}));

  OpenEntry(player, titles.front());
  // From the first of ten, left wraps to the last, right wraps back to the first, and right again
  // gives the second. The first pair is spelled out because the compiler can't deduce a type from
  // bare braces.
  for (const auto& [arrow, title] :
       {std::pair("leftButton", titles[9]), {"rightButton", titles[0]}, {"rightButton", titles[1]}}) {
    player.Tap(arrow);
    player.Wait(0.3);
    EXPECT_EQ(player.Text("byline/texts/titleText"), title);
  }
}

/// A language's name, and the code of its contests.
using Tongue = std::pair<std::string, std::string>;
using ContestLanguage = testing::TestWithParam<Tongue>;

TEST_P(ContestLanguage, EveryScreenIsReadable) {
  const auto& [language, code] = GetParam();
  const ContestServer server;
  Player player = Contestant("Pier", server.Url(),
                             {.prefs = {{"contest.guide", 0}}, .arguments = {"--language", language}});
  // Taps a control, gives its screen 0.6 seconds to settle, then checks that all of it can be
  // read.
  const auto read = [&player](const std::string& control) {
    player.Tap(control);
    player.Wait(0.6);
    player.ExpectReadable();
  };
  read("contestButton");
  // With the guide unseen, the visit brings a series of messages, and each is checked while it is
  // up.
  for (const double untilNextToast : {3, 3}) {
    player.Wait(untilNextToast);
    player.ExpectReadable();
  }
  player.WaitUntilGone("MessagePopup");
  for (const char* popup : {"guideButton", "rewardButton"}) {
    read(popup);
    player.PressBack();
  }
  read("resultTabButton");
  read("voteTabButton");
  EnterContest(player);
  Withdraw(player);
  // Entered once more so that the contest has a winner, without whom the award and gift screens
  // would not appear.
  EnterContest(player);
  read("submittedEntryButton");
  WriteComment(player, "Hello");
  read("removeButton");
  player.PressBack();
  server.CloseContest(code);
  read("topBar/closeButton");
  read(AwardButton);
  player.Tap("screenshotUI/controls/backButton");
  read("topBar/closeButton");
  read("giftButton");
  ReceiveGift(player);
  player.ExpectReadable();
  CloseGiftBox(player);
  // Nobody entered this second contest, so the screens are also read after a contest without
  // entries.
  server.CloseContest(code);
  read("contestButton");
  read("resultTabButton");
  player.Do("network off");
  read("contestButton");
  EXPECT_FALSE(player.Sees("AlertPopup")) << "the tabs say why";
}

// Both Chinese scripts share the contests of "zh". The tests are therefore named after the
// language, as names within a suite must be unique.
const Tongue Tongues[] = {{"English", "en"},
                          {"Korean", "ko"},
                          {"Japanese", "ja"},
                          {"ChineseSimplified", "zh"},
                          {"ChineseTraditional", "zh"},
                          {"Russian", "ru"},
                          {"French", "fr"},
                          {"German", "de"},
                          {"Spanish", "es"},
                          {"Vietnamese", "vi"}};

INSTANTIATE_TEST_SUITE_P(In, ContestLanguage, testing::ValuesIn(Tongues),
                         [](const auto& info) { return info.param.first; });

}  // namespace
}  // namespace kestrapine
