/*
 * Plays the puzzle by touch, from the first lesson to the photo and the rewards, and checks the
 * screen, the save and what outlives a restart. The driver's `pieces` answer tells what the model
 * holds, while screenshots show how it really looks. Interface points count y from the bottom and
 * pictures count rows from the top, so the pixel checks flip the row. Tests that need a certain
 * past start from a `savedata` entry in the stored settings. Some journeys are repeated for each
 * diorama, screen size or language.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/render/Picture.h"
#include "tests/play/steps/Languages.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"
#include "tests/play/steps/ScreenSizes.h"
#include "tests/support/BakedAssets.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Has two segments, a set in each, a special piece and a replaceable pair.
const std::string Harbour = "0057_HarbourLight";

std::vector<std::string> NamesLeft(Player& player) {
  std::vector<std::string> names;
  for (const Target& target : Targets(player)) names.push_back(target.name);
  return names;
}

Picture Photograph(Player& player) {
  // Each photograph overwrites the same file; the picture is read before this returns, so earlier
  // ones are kept.
  const std::filesystem::path file = player.DataFolder() / "screen.png";
  player.Screenshot(file);
  return Picture::FromFileBytes(Files::Read(file));
}

/// The model's optional objects by name, each with `owned`, `shown` and, when shown, `rect`.
std::map<std::string, Json> Specials(Player& player) {
  std::map<std::string, Json> specials;
  // The answer is named in the loop's head because the loop refers into it; a temporary would be
  // gone before the first round.
  for (const Json pieces = player.Do("pieces"); const Json& special : pieces["specials"]) {
    specials[special["name"]] = special;
  }
  return specials;
}

/// The share of a part of the screen in which the two differ clearly, as they do where one shows an object
/// and the other does not; the water's waves and the edges of shadows stay well below that.
float ChangedShare(const Picture& one, const Picture& other, const Rect& area) {
  constexpr float Clear = 0.3f;
  int changed = 0, count = 0;
  for (int x = static_cast<int>(area.x); x < area.Max().x; ++x) {
    for (int y = static_cast<int>(area.y); y < area.Max().y; ++y) {
      // In a picture 960 high, y = 0 is row 959.
      const int row = one.Height() - 1 - y;
      const Color change = one.At(x, row) - other.At(x, row);
      // Dividing by the root of three gives a change of 0.5 in all channels the value 0.5, while
      // the same change in a single channel counts as 0.29 and stays below the limit.
      changed += glm::length(Vec3(change.r, change.g, change.b)) / std::sqrt(3.0f) > Clear;
      ++count;
    }
  }
  // An area without pixels gives 0 instead of a division by zero.
  return static_cast<float>(changed) / std::max(count, 1);
}

Rect Enclosing(const Rect& one, const Rect& other) {
  return Rect::Between(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

/// Through the share button, the camera and the system's share sheet, and back out of the overlay.
Picture TakePhoto(Player& player) {
  player.Tap("shareButton");
  player.Tap("cameraShotButton");
  player.Tap("otherShareButton");
  const std::string opened = player.Do("device")["openedUrls"].back();
  // The address holds the path of the photo's file, taken from `/tmp` to its end. `substr` throws
  // when there is no such part.
  const Picture photo = Picture::FromFileBytes(Files::Read(opened.substr(opened.find("/tmp"))));
  player.Tap("screenshotUI/controls/backButton");
  player.WaitUntilGone("screenshotUI");
  return photo;
}

void WatchAdvert(Player& player, const std::string& button) {
  player.Tap(button);
  // Game time for the advert to run its course.
  player.Wait(4);
}

TEST(Puzzle, ANewPlayerIsTaughtFinishesTakesAPhotoAndLeavesWithTheRewards) {
  Player player;
  WaitForPuzzle(player);
  player.WaitFor("snapGuide");
  EXPECT_FALSE(player.Sees("PuzzleUI/backButton"));
  EXPECT_FALSE(player.Sees("shareButton"));
  // During the lesson a piece other than the first is refused, which `PlacePiece` reports by
  // throwing.
  EXPECT_THROW(PlacePiece(player, Targets(player)[1]), std::runtime_error);
  // A sideways drag must not end the lesson.
  const Vec2 firstCell = player.WaitFor(Targets(player).front().cell).Center();
  player.Drag(firstCell, firstCell + Vec2(200, 0));

  FollowFirstLesson(player);
  FinishPuzzle(player);
  const Json save = player.Save();
  EXPECT_EQ(save["puzzleState"][FirstDiorama]["state"], "");
  EXPECT_EQ(save["tutorialProgress"], 1);
  EXPECT_EQ(save["invenItems"][FirstDiorama + "/Desk"], 1);

  player.Wait(13);
  player.Tap("cameraShotButton");
  player.Tap("instagramButton");
  player.ExpectReadable();
  player.Tap("closeButton");
  player.Tap("otherShareButton");
  const std::string opened = player.Do("device")["openedUrls"].back();
  const std::string photo = opened.substr(opened.find("/tmp"));
  EXPECT_THAT(photo, testing::EndsWith("/Kestrapine.png"));
  EXPECT_EQ(Picture::FromFileBytes(Files::Read(photo)).Size(), IVec2(540, 960));

  CloseShow(player);
  player.WaitFor("backButtonHighlighter");
  LeavePuzzle(player);
}

TEST(Puzzle, TheFirstLessonsGuidesStandAsideForThePlayerAndTheTrayOnPhonesAndTablets) {
  for (const char* size : {"540x960", "1080x2400", "1536x2048"}) {
    SCOPED_TRACE(size);
    Player player({.arguments = {"--size", size}});
    WaitForPuzzle(player);
    const auto handShown = [&] { return player.Sees("snapGuide/hand"); };
    player.WaitUntil("the hand", handShown);

    // Carried up into the sky and held there, then let go where it does not land.
    const Target first = Targets(player).front();
    const UiNode cell = player.WaitFor(first.cell);
    player.Press(cell.Center());
    player.MoveTo(cell.Center() + Vec2(0, cell.rect.height / 2));
    // At 85% of the height, 816 on a canvas of 960, the finger is up in the sky, where the piece
    // has no place.
    player.MoveTo({cell.Center().x, player.Look()["Canvas"].rect.height * 0.85f});
    // Looks five times, 30 frames apart, so that a hand which comes back after a while is noticed
    // too.
    for (int look = 0; look < 5; ++look) {
      EXPECT_FALSE(handShown()) << "while the player drags";
      player.Step(30);
    }
    player.Release();
    player.WaitUntil("the hand again", handShown);

    PlacePiece(player, first);
    const Rect bubble = player.WaitFor("MessagePopup/margins/bubble").rect;
    const Ui ui = player.Look();
    // Looking up each control by `operator[]` also fails the test when it is not visible, so an
    // absent tray cannot pass as uncovered.
    for (const char* control : {"PuzzleUI/itemPanel", "PuzzleUI/progressGroup"})
      EXPECT_TRUE(bubble.Intersection(ui[control].rect).IsEmpty()) << control;
  }
}

class EveryDiorama : public testing::TestWithParam<std::string> {};

TEST_P(EveryDiorama, CanBeFinishedByTouch) {
  Player player = PlayerInPuzzle(GetParam());
  FinishPuzzle(player);
  CloseShow(player);
  LeavePuzzle(player);
  EXPECT_EQ(StoredProgress(player, GetParam()), 100);
}

/// The sky is smooth, so a sharp step of colour on a line means that the model crosses it.
bool HasSharpStep(const Picture& screen, Vec2 from, Vec2 to) {
  // For the largest change in one channel between neighbouring pixels. A sky that shifts by 0.01 a
  // pixel passes, however much that adds up to along the line, while an edge that jumps by 0.2 is
  // found.
  constexpr float Sharp = 0.05f;
  const auto colorAt = [&](Vec2 point) { return screen.At(point.x, screen.Height() - 1 - point.y); };
  const Vec2 step = glm::normalize(to - from);
  // Stops less than a pixel before the end, so no point past `to` is read. A line shorter than a
  // pixel has no step.
  for (Vec2 point = from; glm::distance(point, to) >= 1; point += step) {
    const Color change = colorAt(point + step) - colorAt(point);
    if (std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)}) > Sharp) return true;
  }
  return false;
}

void ExpectModelWithin(Player& player, const Rect& room) {
  // One picture serves all the lines. The four edges of the room must be smooth, and the diagonal
  // or the middle line must not be; without that last check an empty sky would pass.
  const Picture screen = Photograph(player);
  const Vec2 low = room.Min(), high = room.Max();
  EXPECT_FALSE(HasSharpStep(screen, low, {high.x, low.y})) << "under the tray";
  EXPECT_FALSE(HasSharpStep(screen, {low.x, high.y}, high)) << "under the top bar";
  EXPECT_FALSE(HasSharpStep(screen, low, {low.x, high.y})) << "off the left edge";
  EXPECT_FALSE(HasSharpStep(screen, {high.x, low.y}, high)) << "off the right edge";
  EXPECT_TRUE(HasSharpStep(screen, low, high) ||
              HasSharpStep(screen, {room.Center().x, low.y}, {room.Center().x, high.y}))
      << "not to be seen";
}

TEST_P(EveryDiorama, StandsWholeBetweenTheTopBarAndTheTrayFromAllSides) {
  // On a tall screen the width is what binds, and on a wide one the height.
  for (const char* size : {"216x480", "240x320"}) {
    Player player = PlayerInPuzzle(GetParam(), {.arguments = {"--size", size}});
    player.Wait(0.2);
    const Ui ui = player.Look();
    // The gaps of 2 and 4 pixels keep the edges of the tray and the button off the lines. The
    // right side is the last column, 215 on a screen 216 wide.
    const Rect room = Rect::Between({0, ui["itemPanel"].rect.Max().y + 2},
                                    {ui["Canvas"].rect.width - 1, ui["PuzzleUI/backButton"].rect.y - 4});
    // The last tab is shown first, and with it the pieces of all the others.
    EXPECT_TRUE(ui.Shows("tab(All)")) << "the shown tab is out of sight";
    const Json tabs = player.Do("pieces")["tabs"];
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab) {
      const std::string name = (*tab)["name"];
      OpenTab(player, name);
      // The check comes before the turn, so the side that the tab opens with is looked at as well.
      for (int side = 0; side < 4; ++side) {
        SCOPED_TRACE(fmt::format("tab {} at {}, side {}", name, size, side));
        ExpectModelWithin(player, room);
        TurnModel(player);
      }
    }
  }
}

// The id becomes part of the test's name, which may hold only letters, digits and underscores, as
// in `0057_HarbourLight`.
INSTANTIATE_TEST_SUITE_P(Puzzle, EveryDiorama, testing::ValuesIn(PlayableDioramas()),
                         [](const auto& info) { return info.param; });

using PuzzleOnEveryScreen = ScreenSizeJourney;

TEST_P(PuzzleOnEveryScreen, TheShareButtonStandsClearOfEveryControlDuringPlay) {
  const std::string& size = GetParam();
  Player player = PlayerInPuzzle(Harbour, {.arguments = {"--size", size}});
  player.Wait(0.5);
  const Rect screen = player.Look()["Canvas"].rect;
  std::optional<Rect> share;
  std::vector<std::pair<std::string, Rect>> others;
  // Splits the controls into the share button and all the rest, by the end of their paths.
  for (const Json answer = player.Do("controls"); const Json& control : answer["controls"]) {
    const std::string path = control["path"];
    if (path.ends_with("/shareButton")) {
      share = ToRect(control["rect"]);
    } else {
      others.emplace_back(path, ToRect(control["rect"]));
    }
  }
  ASSERT_TRUE(share) << "no share button during play";
  // The part on the screen is as large as the button only when nothing sticks out.
  EXPECT_LT(glm::distance(share->Intersection(screen).Size(), share->Size()), 0.01f) << "off the screen";
  // Guards the next check, which would pass for an empty list.
  EXPECT_THAT(others, Contains(testing::Key(testing::EndsWith("/hintButton"))));
  for (const auto& [path, rect] : others) EXPECT_TRUE(share->Intersection(rect).IsEmpty()) << path;

  // A photo during play leaves the puzzle to go on.
  EXPECT_EQ(TakePhoto(player).Size(), IVec2(screen.Size()));
  PlacePiece(player, TargetNamed(player, "Pier"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleOnEveryScreen, testing::ValuesIn(ScreenSizes), ScreenSizeName);

TEST(Puzzle, QuittingOrBeingKilledWhilePausedKeepsPlacedPieces) {
  Player player = PlayerInPuzzle(Harbour);
  PlacePiece(player, TargetNamed(player, "Gull"));
  const std::vector<Target> gulls = Targets(player);
  player.QuitAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  // Stops here on a different count, since the loop below uses one index for both lists.
  ASSERT_EQ(Targets(player).size(), gulls.size());
  for (std::size_t i = 0; i < gulls.size(); ++i) EXPECT_EQ(Targets(player)[i].rect, gulls[i].rect);

  PlacePiece(player, TargetNamed(player, "Pier"));
  // Pausing writes the save, so the kill right after it may not cost a piece.
  player.Do("pause");
  player.KillAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  // The gull comes from before the first restart and the pier from before the kill.
  EXPECT_EQ(PlacedCount(player), 2);
  EXPECT_THAT(NamesLeft(player), testing::Not(Contains("Pier")));
}

TEST(Puzzle, BeingKilledInPlayKeepsEveryPieceButThoseOfTheLastSecondsAndWritesAboutOnceASecond) {
  const std::string camp = "0056_AutumnCamp";
  // A debug build logs every write of the save.
  Player player = PlayerInPuzzle(camp, {.arguments = {"--debug"}});
  const auto writes = [&player] {
    const std::string log = player.Log();
    int count = 0;
    // Counts the log's entries by searching on from one character after the last find.
    for (std::size_t at = log.find("PlayerData.SaveData()"); at != log.npos;
         at = log.find("PlayerData.SaveData()", at + 1))
      ++count;
    return count;
  };
  const int writesBefore = writes();
  player.Do("stats");
  for (int placed = 0; placed < 12; ++placed) {
    const std::vector<Target> targets = Targets(player);
    // Some targets cannot be placed yet, such as one whose set is not assembled, so the first that
    // can is looked up anew for each piece.
    const auto piece = std::ranges::find_if(targets, &Target::placeable);
    ASSERT_NE(piece, targets.end());
    PlacePiece(player, *piece);
  }
  // Gives the last pieces time to be written, as the kill below comes without a pause.
  player.Wait(2);
  const double seconds = player.Do("stats")["frames"].get<int>() / 60.0;
  // At 60 frames a second, 600 frames allow 11 writes: one for each of the 10 seconds and one
  // more.
  EXPECT_LE(writes() - writesBefore, seconds + 1);

  player.KillAndStartAgain({"--diorama", camp});
  WaitForPuzzle(player);
  EXPECT_EQ(PlacedCount(player), 12);
}

TEST(Puzzle, APieceLandsOnlyNearItsPlaceAndOnlyOnce) {
  Player player = PlayerInPuzzle(Harbour);
  Target pier = TargetNamed(player, "Pier");
  // Thirty pixels aside is too far for the piece to land.
  pier.rect.x += 30;
  EXPECT_THROW(PlacePiece(player, pier), std::runtime_error);

  // While it flies in, neither another drag nor a tab is taken.
  pier = TargetNamed(player, "Pier");
  // Both points are found before the piece is let go, since `WaitFor` could wait until the flight
  // is over.
  const Vec2 cell = player.WaitFor(pier.cell).Center();
  const Vec2 tab = player.WaitFor("tab(B)").Center();
  // Leaves the finger down, so that the release and the taps after it follow each other closely.
  Carry(player, pier);
  player.Release();
  player.TapAt(tab);
  player.Press(cell);
  player.MoveTo(cell + Vec2(0, 80));
  player.Wait(0.5);
  player.Release();
  player.Wait(0.5);
  // One piece and an unchanged tab show that both attempts during the flight were ignored. The
  // turn below shows that input is taken again afterwards.
  EXPECT_EQ(PlacedCount(player), 1);
  EXPECT_EQ(player.Do("pieces")["tab"], "All");
  const Rect before = TargetNamed(player, "Crab").rect;
  TurnModel(player);
  EXPECT_NE(TargetNamed(player, "Crab").rect, before);
}

TEST(Puzzle, TheModelSettlesOnQuarterTurnsAndZoomsByPinchOrWheel) {
  Player player = PlayerInPuzzle(Harbour);
  const auto crab = [&] { return TargetNamed(player, "Crab").rect; };
  const Rect start = crab();
  // A turn of only 0.4 falls back to where it began.
  TurnModel(player, 0.4f);
  EXPECT_EQ(crab(), start);
  // Also when the finger lifts over the tray.
  player.Drag({300, 500}, {220, 100});
  player.Wait(1);
  EXPECT_EQ(crab(), start);

  player.Press({250, 500}, 0);
  player.Press({290, 500}, 1);
  for (int step = 1; step <= 10; ++step) {
    // Finger 0 moves without a frame of its own, and `MoveTo` then runs one for both, so the
    // fingers part evenly. Their gap grows from 40 to 240 pixels.
    player.Do(fmt::format("move 0 {} 500", 250 - 10 * step));
    player.MoveTo({290 + 10 * step, 500}, 1);
  }
  player.Release(0);
  player.Release(1);
  const float pinched = crab().width;
  EXPECT_NEAR(pinched / start.width, 1.35, 0.03);

  // The pointer is put over the model before the wheel turns.
  player.Do("mouse 270 500");
  player.Do("wheel -2");
  player.Step(2);
  EXPECT_LT(crab().width, pinched);
}

TEST(Puzzle, ASetIsAssembledInItsOwnTabOnceForAllItsCopies) {
  Player player = PlayerInPuzzle(Harbour);
  // The guide is still absent after the first refusal and comes only with the second.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(player.Sees("subsetGuide"));
    EXPECT_THROW(PlacePiece(player, TargetNamed(player, "Sailboat")), std::runtime_error);
  }
  EXPECT_LT(glm::distance(player.WaitFor("subsetGuide").Center(), player.WaitFor("tab(C)").Center()), 1);
  OpenTab(player, "C");
  EXPECT_FALSE(player.Sees("subsetGuide"));
  // In a set's tab the back key returns to the first tab and does not leave the puzzle.
  player.PressBack();
  EXPECT_EQ(player.Do("pieces")["tab"], "All");

  TurnModel(player);
  OpenTab(player, "C");
  while (!Targets(player).empty()) {
    PlacePiece(player, Targets(player).front());
    // Lets the part finish its flight before the next one is taken.
    player.Wait(0.6);
  }
  // Parts of a set do not count as placed pieces; only the assembled object does.
  EXPECT_EQ(PlacedCount(player), 0);
  player.Wait(1);
  // Both copies go in after the set was assembled once.
  PlacePiece(player, TargetNamed(player, "Sailboat"));
  PlacePiece(player, TargetNamed(player, "Sailboat"));
  EXPECT_EQ(PlacedCount(player), 2);
}

TEST(Puzzle, AHintIsPaidForOnceAndThenByAnAdvert) {
  Player player = PlayerInPuzzle(Harbour);
  player.Tap("hintButton");
  // The first tap spends the only hint. The second finds it still showing, so it costs nothing and
  // offers no advert.
  player.Tap("hintButton");
  EXPECT_EQ(player.Save()["hints"], 0);
  EXPECT_FALSE(player.Sees("confirmButton"));
  // Placing the piece ends the hint, so the next tap asks for a new one.
  PlacePiece(player, Targets(player).front());

  player.Tap("hintButton");
  player.WaitFor("confirmButton");
  player.ExpectReadable();
  WatchAdvert(player, "confirmButton");
  // A hint is showing, so the button offers no other.
  player.Tap("hintButton");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("confirmButton"));
  // The hint earned by the advert is shown at once and not added to the store.
  EXPECT_EQ(player.Save()["hints"], 0);
}

TEST(Puzzle, AdvertsEarnASpecialPieceForThePuzzleAndTheEditor) {
  Player player = PlayerInPuzzle(Harbour);
  // Taken before the special piece is earned, so the restored model must hold one more than this.
  const int total = player.Do("pieces")["total"];
  FinishPuzzle(player);
  CloseShow(player);
  player.Tap("item(Whale)");
  player.ExpectReadable();
  // Reads the number once and expects it to fall by one with each advert: 3, 2, 1, and then the
  // cell is gone.
  for (int needed = std::stoi(player.Text("item(Whale)/countText")); needed > 0; --needed) {
    EXPECT_EQ(player.Text("item(Whale)/countText"), std::to_string(needed));
    WatchAdvert(player, "buyButton");
  }
  EXPECT_FALSE(player.Sees("item(Whale)"));

  player.QuitAndStartAgain({"--diorama", Harbour});
  WaitForPuzzle(player);
  // Compares the whole object, so an entry for any other special piece fails too.
  EXPECT_EQ(player.Save()["items"], Json({{Harbour + "/Whale", 1}}));
  EXPECT_EQ(player.Save()["invenItems"][Harbour + "/Whale"], 1);
  EXPECT_EQ(PlacedCount(player), total + 1);
}

TEST(Puzzle, NoTapOnASpecialPieceLeavesInTheModelOrInAPhotoAnObjectThatIsNotOwned) {
  // The rowboat is the base of a pair, the duck boat its replacement; the whale stands alone.
  struct Owned {
    bool rowboat, duckBoat;
  };
  const std::vector<std::string> cells{"Rowboat", "DuckBoat", "Whale"};
  // All four ways to own the pair. The whale is owned in none of them.
  for (const auto [rowboat, duckBoat] : {Owned{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(fmt::format("rowboat owned: {}, duck boat owned: {}", rowboat, duckBoat));
    Json save;
    save["puzzleState"][Harbour] = {{"progress", 100}, {"state", ""}};
    save["items"] = Json::object();
    if (rowboat) save["items"][Harbour + "/Rowboat"] = 1;
    if (duckBoat) save["items"][Harbour + "/DuckBoat"] = 1;
    Player player = PlayerInPuzzle(Harbour, {.prefs = {{"savedata", save.dump()}}});
    player.WaitFor("item(Whale)");
    player.Wait(1);

    // The finished model shows one object of the pair, and it need not be owned.
    const std::map<std::string, Json> start = Specials(player);
    // The duck boat shows exactly when it is owned; otherwise the rowboat does, owned or not.
    EXPECT_EQ(start.at("DuckBoat")["shown"], duckBoat);
    EXPECT_NE(start.at("Rowboat")["shown"], duckBoat);
    EXPECT_EQ(player.Sees("item(Rowboat)/replaceIcon"), rowboat && duckBoat);
    EXPECT_EQ(player.Sees("item(DuckBoat)/replaceIcon"), rowboat && duckBoat);
    // Relies on one object of the pair being shown at a time.
    const auto shownOfPair = [&player] {
      return Specials(player).at("Rowboat")["shown"] ? "Rowboat" : "DuckBoat";
    };
    const auto expectNothingElseUnowned = [&](const std::string& when) {
      for (const auto& [name, special] : Specials(player)) {
        // What the finished model showed from the start is allowed. With nothing owned that is the
        // rowboat, while a whale or duck boat that stays is a failure.
        if (special["shown"] && !special["owned"] && !start.at(name)["shown"]) {
          ADD_FAILURE() << name << " is not owned and stays in the model after " << when;
        }
      }
    };

    // The model as it may be photographed, with either object of the pair, and where the whale would be.
    std::map<std::string, Picture> pictures;
    const std::string first = shownOfPair();
    const std::string second = first == "Rowboat" ? "DuckBoat" : "Rowboat";
    Rect area = ToRect(start.at(first)["rect"]);
    pictures[first] = Photograph(player);
    // The second object is shown for its picture, then the first again, and then the whale, whose
    // place only widens the area. Each preview is cancelled before the next tap.
    for (const std::string& cell : {second, first, std::string("Whale")}) {
      player.Tap("item(" + cell + ")");
      player.Wait(2.5);
      if (cell == second) pictures[second] = Photograph(player);
      // An object has a `rect` only while it is shown, so it is read during the preview.
      if (cell != first) area = Enclosing(area, ToRect(Specials(player).at(cell)["rect"]));
      if (player.Sees("cancelButton")) player.Tap("cancelButton");
    }
    // How much a swap changes the picture is the measure for the photos below; it has to be more
    // than 1% for them to mean anything.
    const float swapped = ChangedShare(pictures[first], pictures[second], area);
    EXPECT_GT(swapped, 0.01) << "the pictures miss the pair";

    // Runs through all nine pairs of taps, the same cell twice included. Index 5 gives 5 / 3 = 1
    // and 5 % 3 = 2, the duck boat and then the whale. The game is not restarted between pairs, so
    // each one starts from what the last left behind.
    for (std::size_t index = 0; index < cells.size() * cells.size(); ++index) {
      const std::string taps = cells[index / cells.size()] + ", " + cells[index % cells.size()];
      for (const std::string& cell : {cells[index / cells.size()], cells[index % cells.size()]}) {
        player.Tap("item(" + cell + ")");
        player.Wait(0.2);
        const std::map<std::string, Json> specials = Specials(player);
        const Json& tapped = specials.at(cell);
        if (!tapped["owned"]) {
          // A preview, with its advert panel.
          EXPECT_TRUE(tapped["shown"]) << cell << " is not previewed after " << taps;
          EXPECT_TRUE(player.Sees("buyButton")) << "no advert panel for " << cell << " after " << taps;
          // While it is previewed, an object that is not owned may be in the model, so the check
          // at the end of the loop is skipped.
          continue;
        }
        EXPECT_FALSE(player.Sees("buyButton")) << "an advert panel for the owned " << cell;
        if (cell == "Rowboat") {
          EXPECT_TRUE(tapped["shown"]) << "the owned rowboat is not shown after " << taps;
        }
        if (cell == "DuckBoat") {
          // For an owner of both, a tap on the duck boat may also bring the rowboat back.
          EXPECT_TRUE(tapped["shown"] || (rowboat && specials.at("Rowboat")["shown"]))
              << "the owned duck boat neither shows nor swaps back after " << taps;
        }
        expectNothingElseUnowned(taps);
      }
      // A preview ends by the cancel button, or else as the photo begins.
      if (index % 2 == 0 && player.Sees("cancelButton")) {
        player.Tap("cancelButton");
        player.Step(2);
        EXPECT_FALSE(player.Sees("buyButton"));
        expectNothingElseUnowned("a cancel after " + taps);
      }
      player.Wait(2.5);
      const Picture photo = TakePhoto(player);
      EXPECT_FALSE(player.Sees("buyButton"));
      expectNothingElseUnowned("a photo after " + taps);
      // Only a player who owns both may have swapped them.
      const std::string entitled = rowboat && duckBoat ? shownOfPair() : first;
      // If the swap changes 8% of the area, the photo may differ from the expected picture by less
      // than 2%.
      EXPECT_LT(ChangedShare(photo, pictures[entitled], area), swapped / 4)
          << "the photo after " << taps << " does not show the " << entitled << " alone";
    }
  }
}

TEST(Puzzle, AModelThatIsMissingDamagedOrWithoutAPieceIsReportedAndLeadsBackToTheCatalogue) {
  namespace fs = std::filesystem;
  struct Fault {
    std::string file;
    std::optional<std::string> bytes;
    std::string logged;
    std::string told;
  };
  const std::string model = "Prefabs/" + Harbour + ".glb";
  // A readable model that holds a lamp and no piece.
  const std::string lampAlone = Files::Read(BakedAssetsFolder() / ("Light/Light_" + Harbour + ".glb"));
  const Fault faults[] = {{model, std::nullopt, Harbour + ".glb is missing", model + " is missing"},
                          {model, lampAlone, "totalCount: 0", model + " has no piece"}};
  for (const auto& [file, bytes, logged, told] : faults) {
    // Declared before the player and so removed after it, when the game no longer reads the
    // assets. The shared assets are only copied.
    const TempFolder folder;
    fs::copy(BakedAssetsFolder(), folder.Path(), fs::copy_options::recursive);
    fs::remove(folder / file);
    // Without bytes the file stays missing.
    if (bytes) Files::Write(folder / file, *bytes);
    Player player({.arguments = {"--assets", folder.Path()}, .firstArguments = {"--diorama", Harbour}});
    player.WaitFor("closeButton");
    player.ExpectReadable();
    EXPECT_THAT(player.Log(), HasSubstr(logged));
    EXPECT_THAT(player.Text("AlertPopup/card/body/messageText"), HasSubstr(told));
    player.Tap("closeButton");
    player.WaitForScene("Main");
    // The reported errors are expected here; left in the log, they would fail the test.
    player.TakeErrors();
  }
}

TEST(Puzzle, DamagedFlagsRestoreNothingAndAreReplacedByTheNextSave) {
  Json save;
  save["puzzleState"][FirstDiorama] = {{"progress", 50}, {"state", "AAEAAAD/////AQAA"}};
  Player player = PlayerInPuzzle(FirstDiorama, {.prefs = {{"savedata", save.dump()}}});
  EXPECT_EQ(PlacedCount(player), 0);
  EXPECT_THAT(player.Log(), HasSubstr("is damaged"));
  // One new piece makes the game write flags that can be read, which the restart then proves.
  PlacePiece(player, Targets(player).front());
  player.QuitAndStartAgain({"--diorama", FirstDiorama});
  WaitForPuzzle(player);
  EXPECT_EQ(PlacedCount(player), 1);
}

TEST(Puzzle, FlagsThatFinishTheLevelsLastDioramaRaiseTheLevel) {
  // Thirty-two flags, all set.
  const std::string flags =
      "AAEAAAD/////AQAAAAAAAAAPAQAAACAAAAABAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEL";
  Json save;
  for (const std::string& id : FreeDioramasOf(1))
    save["puzzleState"][id] = {{"progress", 100}, {"state", ""}};
  // Comes after the loop so that it replaces an entry written there for the same diorama. The
  // progress says 80, but the flags have every piece placed.
  save["puzzleState"][FirstDiorama] = {{"progress", 80}, {"state", flags}};
  Player player = PlayerInPuzzle(FirstDiorama, {.prefs = {{"savedata", save.dump()}}});
  // No piece was placed here: loading the flags is enough to raise the level and give the reward.
  EXPECT_EQ(player.Save()["level"], 2);
  EXPECT_EQ(player.Save()["invenItems"][FirstDiorama + "/Desk"], 1);
}

TEST(Puzzle, TakingAPieceEndsTheTurnOfAnotherFinger) {
  Player player = PlayerInPuzzle(Harbour);
  const Rect start = TargetNamed(player, "Crab").rect;
  const Vec2 cell = player.WaitFor(Targets(player).front().cell).Center();
  player.Press({400, 500}, 0);
  player.MoveTo({150, 500}, 0);
  // Finger 0 is still down in the middle of its turn and is never lifted. The model has to settle
  // on another side all the same.
  player.Press(cell, 1);
  player.MoveTo(cell + Vec2(0, 80), 1);
  player.Wait(0.6);
  EXPECT_NE(TargetNamed(player, "Crab").rect, start);
}

TEST(Puzzle, AUsedUpCellGoesThoughTheModelTurnsMeanwhile) {
  Player player = PlayerInPuzzle(FirstDiorama);
  const Target ground = Targets(player).front();
  PlacePiece(player, ground);
  // The turn starts before the emptied cell has had time to go.
  player.Press({400, 500});
  player.MoveTo({130, 500});
  player.Release();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(ground.cell));
}

using PuzzleLanguage = LanguageJourney;

TEST_P(PuzzleLanguage, ReadsWellOnEveryScreenOfThePuzzle) {
  const std::vector<std::string> arguments{"--language", GetParam()};
  // A new player sees the lesson's texts; the second player below has the rest of the screens.
  Player learner({.arguments = arguments});
  learner.WaitFor("iconText");
  learner.ExpectReadable();
  FollowFirstLesson(learner);

  // Without a hint in store, the first tap on the button leads to the offer of an advert.
  const Json save{{"hints", 0}};
  Player player = PlayerInPuzzle(Harbour, {.prefs = {{"savedata", save.dump()}}, .arguments = arguments});
  const auto read = [&player](const std::string& path) {
    player.WaitFor(path);
    player.ExpectReadable();
  };
  player.Tap("hintButton");
  read("confirmButton");
  // With the network off, the first request still shows a card with a countdown, and the second
  // ends in an alert.
  player.Do("network off");
  player.Tap("confirmButton");
  read("countdownText");
  player.WaitUntilGone("AdvertCard");
  // Ends the hint that was just earned, so that the button offers an advert again.
  PlacePiece(player, Targets(player).front());
  player.Tap("hintButton");
  player.Tap("confirmButton");
  read("AlertPopup");
  player.PressBack();
  player.WaitUntilGone("AlertPopup");

  FinishPuzzle(player);
  player.Tap("cameraShotButton");
  read("otherShareButton");
  player.Tap("twitterButton");
  read("AlertPopup");
  player.Tap("closeButton");
  player.Tap("screenshotUI/controls/backButton");
  CloseShow(player);
  player.Tap("item(Whale)");
  read("buyButton");
  player.Tap("PuzzleUI/backButton");
  // `Sees` looks once, so the text must be up when the tap returns. Going on without it would
  // check the texts of some other screen.
  ASSERT_TRUE(player.Sees("waitingText"));
  player.ExpectReadable();
}

INSTANTIATE_TEST_SUITE_P(In, PuzzleLanguage, EveryLanguage(), LanguageName);

}  // namespace
}  // namespace kestrapine
