/*
 * Follows a save from the bug report mail, which carries a code for the stored export, to the
 * import popup, which turns a code back into a save. ReportBug and CodeIn obtain the code and
 * Import enters it, while SharedBackEnd lets a test plant or copy exports as support would. The
 * remaining tests break the route by bad codes, a lost or held network, a cancelled look-up or a
 * store that cannot be opened, and check that the player is told and the save is kept.
 */
#include <gmock/gmock.h>

#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/SettingsSteps.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string Popup = "ImportSaveDataPopup";

// The mail opens some time after the tap, hence the wait. The list is read once for the wait and
// again for the result, which is the URL opened last.
std::string ReportBug(Player& player) {
  TapInSettings(player, "bugReportButton");
  player.WaitUntil("the mail", [&] { return !OpenedUrls(player).empty(); });
  return OpenedUrls(player).back();
}

// Takes what stands between the label and the next encoded line break:
// "SaveData%20key%3A%20c1234567%0A" gives "c1234567". The result stays percent-encoded, which
// matters when a sentence stands in place of the code.
std::string CodeIn(const std::string& mail) {
  const std::string label = "SaveData%20key%3A%20";
  const std::size_t start = mail.find(label) + label.size();
  return mail.substr(start, mail.find("%0A", start) - start);
}

/// Gives the popup's message once the code has been looked up.
std::string Import(Player& player, const std::string& code) {
  // A popup still open from the last code is used again, so several codes can be tried in a row.
  if (!player.Sees(Popup)) TapInSettings(player, "importButton");
  Fill(player, "codeInput", code);
  player.Tap("confirmButton");
  // With the network held, the message read after these steps is still the one about looking.
  player.Step(3);
  return player.Text(Popup + "/card/body/messageText");
}

TEST(SaveImport, AReportedSaveReissuedBySupportReachesAFreshInstallation) {
  const SharedBackEnd backEnd;
  Player reporter = PlayerInMain({.gems = 321}, backEnd.Options());
  const std::string mail = ReportBug(reporter);
  EXPECT_THAT(mail, testing::StartsWith(
                        "mailto:support@kestrapine.example?subject=%5BKestrapine%5D%20Bug%20report&body="));
  // Spaces and line breaks must be percent-encoded, and not as "+", which a mailto link does not
  // turn back into a space.
  EXPECT_EQ(mail.find_first_of("+ \n"), mail.npos);
  const std::string code = CodeIn(mail);
  ASSERT_THAT(code, testing::MatchesRegex("c[0-9]{7}"));
  // Stores the same export under a name with an underscore. An ordinary installation refuses the
  // reported "c" code and accepts only this one, whereas a player started with --debug takes the
  // "c" code directly.
  backEnd.Set("exports/_help1", backEnd.Get("exports/" + code));

  Player fresh(backEnd.Options());
  FollowFirstLesson(fresh);
  FinishPuzzle(fresh);
  CloseShow(fresh);
  LeavePuzzle(fresh);
  WaitForMain(fresh);
  EXPECT_THAT(Import(fresh, code), HasSubstr("begins with"));
  // The capitals are deliberate: the export is stored as "_help1" and must still be found.
  Import(fresh, "_HELP1");
  EXPECT_EQ(fresh.Save()["gems"], 321);
  AcceptLoadedSave(fresh);
  EXPECT_EQ(ShownGems(fresh), 321);

  Player developer = PlayerInMain({}, backEnd.Options({"--debug"}));
  Import(developer, code);
  EXPECT_EQ(developer.Save()["gems"], 321);
}

TEST(SaveImport, ABadCodeIsExplainedAndLeavesTheSaveAlone) {
  const SharedBackEnd backEnd;
  // One text is not Base64 at all and the other has the form of Base64, yet both must end in the
  // same message.
  backEnd.Set("exports/_garbage/data", "no Base64!");
  backEnd.Set("exports/_padding/data", "AAAAAAAAAAAAAAAAAAAAAA==");
  Player player = PlayerInMain({.gems = 9}, backEnd.Options());
  // Once the day's attendance, counted at the start, has been written.
  player.Wait(2);
  const Json before = player.Save();
  // A leading underscore is not enough: "_a/../b" and "_é" get the same answer as "x1". "_nobody"
  // is well formed, so it is looked up and not found.
  const std::pair<const char*, const char*> cases[] = {
      {"", "enter a code"},         {"x1", "begins with"},        {"_a/../b", "begins with"},
      {"_é", "begins with"},        {"_nobody", "No saved game"}, {"_garbage", "can't be read"},
      {"_padding", "can't be read"}};
  for (const auto& [code, message] : cases) EXPECT_THAT(Import(player, code), HasSubstr(message)) << code;

  player.Do("network off");
  Import(player, "_nobody");
  EXPECT_EQ(DismissAlert(player), ConnectionError);

  player.Do("network hold");
  EXPECT_THAT(Import(player, "_nobody"), HasSubstr("Looking"));
  // The button is locked during the look-up and must come back after the time-out, or the popup
  // could not be used again.
  EXPECT_FALSE(player.Look()["confirmButton"].interactable);
  player.Wait(11);
  EXPECT_THAT(player.Look().Texts(Popup), testing::Contains(ServerTimedOut));
  EXPECT_TRUE(player.Look()["confirmButton"].interactable);
  EXPECT_EQ(player.TakeErrors().size(), 1);
  EXPECT_EQ(player.Save(), before);
}

TEST(SaveImport, CancellingDuringTheLookUpKeepsTheSave) {
  Player player = PlayerInMain({}, {.arguments = {"--debug"}});
  const std::string code = CodeIn(ReportBug(player));
  // The change comes after the export, so the stored save and the current one differ in this
  // setting. If the answer that arrives after the cancellation were still applied, vibration would
  // be on again.
  TapInSettings(player, "vibrationToggle");
  player.Do("network hold");
  Import(player, code);
  player.Tap(Popup + "/card/buttons/closeButton");
  player.Do("network on");
  player.Wait(1);
  EXPECT_EQ(player.Save()["useVibration"], false);
}

TEST(BugReport, WithoutABackEndTheMailSaysThatNoSaveWasStored) {
  Player player = PlayerInMain();
  player.Do("network hold");
  EXPECT_THAT(CodeIn(ReportBug(player)), HasSubstr("no%20save%20was%20stored"));
  EXPECT_THAT(DismissAlert(player), HasSubstr("couldn't be sent"));
  EXPECT_THAT(player.TakeErrors(), Not(testing::IsEmpty()));
  Dismiss(player, "SettingsPopup");
}

TEST(BugReport, ABackEndThatCannotOpenItsStoreEndsTheWaitWithAnError) {
  Player player = PlayerInMain();
  std::filesystem::remove(player.DataFolder() / "backend.db");
  // A directory under the store's name cannot be opened as a database file. The restart then makes
  // the back end meet it.
  std::filesystem::create_directory(player.DataFolder() / "backend.db");
  player.QuitAndStartAgain();
  WaitForMain(player);
  ReportBug(player);
  EXPECT_THAT(DismissAlert(player), HasSubstr("couldn't be sent"));
  EXPECT_FALSE(player.Sees("WaitingPopup"));
  player.TakeErrors();
}

}  // namespace

}  // namespace kestrapine
