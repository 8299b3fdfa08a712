/*
 * Fills a contest server with entries whose texts, numbers, layouts and pictures a well-behaved
 * game would not send, then lets a player browse them. The first test writes straight into the
 * server's store and walks through the cards and the opened entries, checking that labels stay in
 * place. The second sends picture files as a rival player and counts the thumbnails that fall back
 * to a placeholder.
 */
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "tests/play/contest/ContestServer.h"

namespace kestrapine {
namespace {

// The count is taken by value and used up, and a count of zero or less gives an empty text.
std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

/// Fonts need not have every sign that a stranger types, but no label may leave its place.
void ExpectInPlace(Player& player) {
  const Ui ui = player.Look();
  const Rect screen = ui["MainUI"].rect;
  for (const UiNode& node : ui.nodes) {
    // Hidden nodes and nodes without a text have nothing that could leave its place.
    if (!node.visible || !node.text) continue;
    EXPECT_FALSE(node.overflow) << node.path;
    // Only the sides are held to the screen, so a label that lies above or below it passes.
    EXPECT_TRUE(node.rect.x >= screen.x && node.rect.Max().x <= screen.Max().x) << node.path;
    EXPECT_LT(node.rect.height, screen.height / 4) << node.path;
  }
}

TEST(HostileEntries, OddTextsNumbersAndLayoutsLeaveTheScreensWhole) {
  // Texts, layouts and numbers are read with the same key, so the three arrays must stay equally
  // long, six each. A new case needs a line in all of them.
  const std::string texts[] = {Repeated("W", 3000),
                               Repeated("a\n", 200),
                               Repeated("漢😀", 200),
                               "Z" + Repeated("\u0301\u0316", 200),
                               "<b>{0}</b> %s \u202Egnirts\t\x01",
                               ""};
  // 1e300 is beyond a float, whose largest value is about 3.4e38. The other two still fit, but
  // overflow once they are scaled or added up.
  const Json vast = {{"x", 1e300}, {"y", -1e38}, {"z", 3e38}};
  const Json box = {{"k", "b0000_basic/box001"}, {"p", vast}, {"r", "none"}, {"s", vast}};
  const Json layouts[] = {{{"i", Json::array({box, {{"k", "b0000_basic/plate_m"}}})}},
                          {{"i", std::vector<Json>(300, {{"k", "b0000_basic/box001"}})}},
                          {{"i", {{{"k", "../../etc"}}, 7, "item"}}, {"lt", "../x"}, {"bg", 5}},
                          {{"i", "none"}, {"c_s", 1e300}, {"c_p", vast}, {"c_r", vast}},
                          {{"i", Json::array({box})}, {"c_s", 1e-10}, {"c_p", vast}, {"c_r", {{"w", 1}}}},
                          {{"lt", true}}};
  // The same number serves as icon, level, likes and rank of its entry, with both ends of the int
  // range among them.
  const int numbers[] = {INT_MAX, INT_MIN, -1, 4, 1, 0};

  // An operator is not bound by the limits of the players' requests.
  const ContestServer server;
  for (std::size_t key = 0; key < std::size(texts); ++key) {
    const std::string& text = texts[key];
    const int number = numbers[key];
    Json entry = layouts[key];
    // The first comment is well formed apart from its text and numbers, and the second is a bare 5
    // in place of an object. Only the first can be listed, which is why the loop below reads
    // comment 0.
    entry["c"] = {{"a", {{"u", "x"}, {"n", text}, {"m", text}, {"ui", number}, {"lv", number}}}, {"b", 5}};
    server.Set("entries/en/1/" + std::to_string(key), entry);
    server.Set("meta/en/1/" + std::to_string(key), {{"u", "x"},
                                                    {"n", text},
                                                    {"t", text},
                                                    {"ui", number},
                                                    {"lv", number},
                                                    {"l", number},
                                                    {"rk", number}});
  }

  Player player = Contestant("Pier", server.Url());
  OpenContests(player);
  for (const std::string& title : ListedTitles(player)) {
    FindCard(player, title);
    ExpectInPlace(player);
  }
  // The walk starts at the entry with key 0 and goes right, so the game has to page through the
  // entries in the order of the texts.
  OpenEntry(player, texts[0]);
  player.Tap("likeButton");
  for (const std::string& text : texts) {
    player.Drag({200, 600}, {340, 640});
    player.Screenshot(player.DataFolder() / "entry.png");
    EXPECT_EQ(ListedComments(player).at(0), text);
    // The comment is by the user "x", so the player must not be offered its removal.
    EXPECT_FALSE(player.Sees("removeButton"));
    ExpectInPlace(player);
    player.Tap("rightButton");
    player.Wait(0.3);
  }
  CloseEntry(player);
  player.TakeErrors();
}

TEST(HostileEntries, APictureThatCannotBeHadShowsAPlaceholder) {
  const std::string sound = Picture({1000, 2}, Color::White()).ToPng();
  // One good picture, one cut off after 60 bytes, one four times as wide as the good one, and none
  // at all. The 60 bytes cover the PNG signature and header, 8 and 25 bytes, but not the whole
  // image.
  const std::string pictures[] = {sound, sound.substr(0, 60), Picture({4000, 2}).ToPng(), ""};
  const ContestServer server;
  for (const std::string& picture : pictures) {
    ApiClient rival = server.NewRival();
    const std::string key = rival.Submit();
    // The entry has been submitted by now, so it is listed without a picture.
    if (picture.empty()) continue;
    ASSERT_EQ(rival.Send("PUT", "/files/images/contest/en/1/" + key + ".png", picture).status, 200);
  }

  Player player = Contestant("Pier", server.Url());
  // The second visit must come to the same result as the first: one picture and three placeholders
  // for the four entries.
  for (int visit = 0; visit < 2; ++visit) {
    OpenContests(player);
    EXPECT_EQ(player.Look().All("thumbnail/picture").size(), 1);
    EXPECT_EQ(player.Look().All("thumbnail/placeholder").size(), 3);
  }
}

}  // namespace
}  // namespace kestrapine
