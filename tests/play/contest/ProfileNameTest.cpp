#include <gtest/gtest.h>

#include "tests/play/contest/ContestServer.h"

namespace kestrapine {
namespace {

const std::string Refused =
    "A nickname can't contain control characters or marks that change the direction of the text.";

TEST(ProfileName, ANameThatTurnsTheTextIsRefusedAndANewOneSignsCommentsAndEntries) {
  const ContestServer server;
  const std::string barn = server.AddEntry("Barn");
  Player player = Contestant("Pier", server.Url());
  player.Tap("profileButton");
  player.Tap("signInButton");

  // An override would show "Ada" reversed, and an isolate hides where the name ends.
  for (const std::string odd : {"\u202Eada", "Ad\u2066a"}) {
    Fill(player, "nickNameInputField", odd);
    EXPECT_EQ(DismissAlert(player), Refused);
    EXPECT_NE(player.Save()["userName"], odd);
    EXPECT_FALSE(player.Prefs().contains("changedNickname"));
  }

  // Renamed while the back end cannot be told: the game tells it before it writes in the new name.
  player.Do("network off");
  Fill(player, "nickNameInputField", "Brand New");
  EXPECT_EQ(DismissAlert(player), ConnectionError);
  Dismiss(player, "ProfilePopup");
  player.Do("network on");
  player.TakeErrors();
  EXPECT_EQ(player.Save()["userName"], "Brand New");
  const Json users = server.Get("users");
  EXPECT_TRUE(users.is_null() || users.dump().find("Brand New") == std::string::npos);

  OpenContests(player);
  OpenEntry(player, "Barn");
  WriteComment(player, "Lovely");
  player.WaitUntil("the comment taken", [&] { return server.Get("meta/en/1/" + barn + "/c") == 1; });
  CloseEntry(player);
  EnterContest(player);
  const std::string uid = player.Save()["uid"];

  EXPECT_EQ(server.Get("users/" + uid + "/n"), "Brand New");
  EXPECT_EQ(server.Get("entries/en/1/" + barn + "/c").front()["n"], "Brand New");
  const std::string mine = server.Get("submits/" + uid + "/en/1");
  EXPECT_EQ(server.Get("meta/en/1/" + mine + "/n"), "Brand New");
  OpenEntry(player, "Barn");
  EXPECT_EQ(player.Text("commentList/content/item/byline/nameText"), "Brand New");
}

TEST(ProfileName, ASavedNameThatIsRefusedIsToldAsSuchWhenThePlayerCommentsOrEnters) {
  const ContestServer server;
  const std::string barn = server.AddEntry("Barn");
  // Saved before names were checked.
  Player player = ContestantWith(DecoratedSlot("Pier"), server.Url(), {}, {{"userName", "Old\u202EName"}});

  OpenContests(player);
  OpenEntry(player, "Barn");
  // The words stay in the field for another try, which is refused as the first was.
  WriteComment(player, "Lovely");
  for (int sent = 0; sent < 2; ++sent) {
    if (sent > 0) {
      player.Tap("inputField");
      player.PressEnter();
    }
    player.WaitFor("AlertPopup/card");
    EXPECT_EQ(player.Text("AlertPopup/card/titleText"), "Nickname not allowed");
    EXPECT_EQ(DismissAlert(player), Refused);
    EXPECT_EQ(ListedComments(player), std::vector<std::string>()) << "a refused comment is not listed";
  }
  CloseEntry(player);

  ChooseEntry(player);
  EXPECT_EQ(DismissAlert(player), Refused);
  EXPECT_EQ(server.Get("meta/en/1/" + barn + "/c"), 0);
  EXPECT_EQ(server.Get("meta/en/1").size(), 1) << "only the rival's entry";
  player.TakeErrors();
}

}  // namespace
}  // namespace kestrapine
