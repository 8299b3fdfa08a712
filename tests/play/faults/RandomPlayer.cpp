/*
 * Turns a seeded random generator into touches, keys, pauses and network changes, sent to the game
 * as text commands. Each turn first looks around, which refreshes the list of controls that the
 * gestures aim at, and then acts on that list. Whatever goes through Send is also noted under the
 * latest look, so a failure can show what led to it. An orderly quit leads to a new start, while
 * any other end of the game is passed on to the caller.
 */
#include "tests/play/faults/RandomPlayer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "tests/play/steps/PuzzleSteps.h"
#include "tools/drive/PathEnding.h"

namespace kestrapine {
namespace {

constexpr std::size_t RememberedInputs = 25;
/// Enough to assemble the first puzzle, which has no back button.
constexpr int MostStepsHome = 300;
// The farthest that Near strays along each axis.
constexpr int Reach = 150;

constexpr std::array Texts{"a",
                           "Harbour",
                           "   ",
                           "ada@example.org",
                           "123456",
                           "{0} {1:x} %s <b>",
                           "\"\\'",
                           "../../picture",
                           "한글 😀",
                           "مرحبا é́́",
                           "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"};
constexpr std::array EditingKeys{"enter", "enter", "backspace", "delete", "left", "right", "home", "end"};
// Mostly "on", because a mode stays until the next change or way home, and much of the play needs
// the server.
constexpr std::array NetworkModes{"on", "on", "on", "on", "off", "hold"};
/// Behind these lie screens that even chances would seldom reach.
constexpr std::array Doors{"contestButton", "submitButton", "voteTabUI/content/listUI/item", "editButton",
                           "sendButton"};
constexpr std::array WaysOut{"closeButton",       "nextButton",   "backButton",
                             "hideConsoleButton", "MessagePopup", "catalogueButton"};

}  // namespace

// Waits for the canvas to be at rest. Its size is read this once and bounds Anywhere from then on.
RandomPlayer::RandomPlayer(Player& player, int seed)
    : player(player), random(seed), screenSize(player.WaitFor("Canvas").rect.Size()) {}

void RandomPlayer::Act() {
  // The shares must add up to 100, or the walk below could run past the end. A roll of 45 loses 38
  // and then 6, and the 1 that is left is below 7, so TapRapidly is chosen.
  static constexpr std::pair<void (RandomPlayer::*)(), int> Percentages[] = {
      {&RandomPlayer::TapControl, 38},  {&RandomPlayer::TapAnywhere, 6}, {&RandomPlayer::TapRapidly, 7},
      {&RandomPlayer::TapTwoAtOnce, 6}, {&RandomPlayer::Drag, 13},       {&RandomPlayer::Pinch, 4},
      {&RandomPlayer::UseMouse, 3},     {&RandomPlayer::MovePiece, 9},   {&RandomPlayer::Type, 3},
      {&RandomPlayer::GoBack, 4},       {&RandomPlayer::Pause, 2},       {&RandomPlayer::ChangeNetwork, 2},
      {&RandomPlayer::Draw, 1},         {&RandomPlayer::Idle, 2}};
  const auto* chosen = Percentages;
  for (int roll = Below(100); roll >= chosen->second; ++chosen) roll -= chosen->second;

  // A quit at any command skips the rest of the gesture and the steps after it. The next turn
  // looks around again before it aims, so positions from before the restart are not used.
  OutlivingQuit([&] {
    LookAround();
    (this->*chosen->first)();
    // Most inputs arrive while something is still opening, closing or flying.
    Send(fmt::format("step {}", controls.empty() ? 30 : 1 + Below(OneIn(3) ? 30 : 6)));
  });
}

// ChangeNetwork may have left the network off or on hold.
void RandomPlayer::FindWayHome() {
  Send("network on");
  for (int steps = 0; steps < MostStepsHome; ++steps) {
    bool isHome = false;
    // Each step is guarded by itself, so a quit on the way costs one step and not the whole
    // search.
    OutlivingQuit([&] {
      Send("wait 0.5");
      LookAround();
      isHome = IsHome();
      if (!isHome) StepTowardsHome();
    });
    if (isHome) return;
  }
  throw std::runtime_error("There is no way out. " + player.Look().Summary());
}

std::string RandomPlayer::LatestInputs() const {
  return fmt::format("{}", fmt::join(latestInputs, "\n"));
}

// Replaces the list of controls, so pointers and references from Find and ChooseControl must not
// be kept across a call. It also opens the line that later commands are added to, and drops the
// oldest beyond 25.
void RandomPlayer::LookAround() {
  const Json answer = player.Do("controls");
  scene = answer["scene"];
  controls.clear();
  for (const Json& control : answer["controls"])
    controls.push_back({control["path"], ToRect(control["rect"])});
  latestInputs.push_back(scene + ":");
  if (latestInputs.size() > RememberedInputs) latestInputs.pop_front();
}

// Searches from the back, so of several matches the last one listed wins. Gives null when there is
// none.
const RandomPlayer::Control* RandomPlayer::Find(const std::string& pathEnding) const {
  const auto control = std::find_if(controls.rbegin(), controls.rend(), [&](const Control& each) {
    return drive::PathEndsIn(each.path, pathEnding);
  });
  return control == controls.rend() ? nullptr : &*control;
}

// The button by itself is not enough; some control of the catalogue's list must be there as well.
bool RandomPlayer::IsHome() const {
  const auto isInCatalogue = [](const Control& each) {
    return each.path.find("homeListUI") != each.path.npos;
  };
  return Find("catalogueButton") && std::ranges::any_of(controls, isInCatalogue);
}

// Tries one random way out, and a miss may end the step with nothing done, as the next step draws
// again. Back is not pressed while the catalogue button is there, since on the main screen that
// asks to quit.
void RandomPlayer::StepTowardsHome() {
  const Control* wayOut = Find(WaysOut[Below(WaysOut.size())]);
  if (wayOut) return Tap(wayOut->rect.Center());
  if (!Find("catalogueButton") && OneIn(3)) return Send("key back");
  if (!Find("backButton")) FollowLesson();
}

void RandomPlayer::FollowLesson() {
  if (const Control* arrow = Find("moveYButton")) {
    // The arrow is held for a second at the end of its slide before the finger lifts.
    Send("down 0", arrow->rect.Center());
    Slide(arrow->rect.Center(), arrow->rect.Center() + Vec2(0, arrow->rect.height));
    Send("wait 1");
    return Send("up 0");
  }
  if (!WorkOnPuzzle(true) || !OneIn(4)) return;
  // The first puzzle waits for a message to be tapped away, and then for a turn.
  Tap(screenSize / 2.0f);
  TurnModel(player);
}

// Exit code 0 counts as a quit that the play brought about; any other code is thrown on and fails
// the test.
void RandomPlayer::OutlivingQuit(const std::function<void()>& play) {
  try {
    play();
  } catch (const GameEnded& end) {
    if (end.exitCode != 0) throw;
    latestInputs.back() += " (quit)";
    player.KillAndStartAgain();
  }
}

void RandomPlayer::TapControl() {
  Tap(OnSomeControl());
}

void RandomPlayer::TapAnywhere() {
  Tap(Anywhere());
}

void RandomPlayer::TapRapidly() {
  // Chosen once, so that the second and third taps hit the same spot even if the first has moved
  // or closed the control.
  const Vec2 point = OnSomeControl();
  for (int taps = 2 + Below(2); taps > 0; --taps) Tap(point);
}

void RandomPlayer::TapTwoAtOnce() {
  Send("down 0", OnSomeControl());
  Send("down 1", OnSomeControl());
  Send("step");
  Send("up 0");
  // In at least half the cases no frame passes between the two releases.
  Send(fmt::format("step {}", OneIn(2) ? 0 : Below(20)));
  Send("up 1");
}

void RandomPlayer::Drag() {
  const Vec2 from = OneIn(3) ? Anywhere() : OnSomeControl();
  const Vec2 to = OneIn(2) ? Anywhere() : Near(from);
  Send("down 0", from);
  Slide(from, to);
  MaybeInterrupt();
  // Lets the finger rest for up to 44 frames, so that some drags end in motion and others at a
  // standstill.
  if (OneIn(2)) Send(fmt::format("step {}", Below(45)));
  Send("up 0");
}

void RandomPlayer::Pinch() {
  std::array points{Anywhere(), Anywhere()};
  Send("down 0", points[0]);
  Send("down 1", OneIn(8) ? points[0] : points[1]);
  for (int moves = 1 + Below(4); moves > 0; --moves) {
    Send("step");
    Send("move 0", points[0] = Near(points[0]));
    // When the fingers meet, points[1] keeps its old value, because the assignment belongs to the
    // last branch alone. The next move can then jump apart again from a distance of zero.
    Send("move 1", OneIn(8) ? points[0] : points[1] = Near(points[1]));
  }
  const int first = Below(2);
  Send(fmt::format("up {}", first));
  Send(fmt::format("step {}", Below(3)));
  Send(fmt::format("up {}", 1 - first));
}

void RandomPlayer::UseMouse() {
  const Vec2 from = OneIn(2) ? Anywhere() : OnSomeControl();
  const Vec2 to = OneIn(2) ? from : Near(from);
  const char* button = OneIn(3) ? "right" : "left";
  // Both positions name the button, and the last command after the loop names none. Half the time
  // the two are equal, which makes a click without a drag.
  for (const Vec2 point : {from, to}) {
    Send(fmt::format("mouse {} {} {}", point.x, point.y, button));
    if (OneIn(3)) Send(fmt::format("wheel {}", Below(21) - 10));
    Send("step");
  }
  Send("mouse", to);
}

void RandomPlayer::MovePiece() {
  if (!WorkOnPuzzle(false)) return TapControl();
  // Without such bursts no puzzle would ever be finished.
  for (int more = OneIn(4) ? Below(20) : 0; more > 0; --more) {
    // The piece just placed changes what can be taken, so each further one needs a fresh look.
    Send("step 10");
    LookAround();
    WorkOnPuzzle(true);
  }
}

void RandomPlayer::Type() {
  Send(fmt::format("type {}", Texts[Below(Texts.size())]));
  Send(fmt::format("key {}", EditingKeys[Below(EditingKeys.size())]));
}

void RandomPlayer::GoBack() {
  // On the main screen it asks to quit, and a game that is forever restarted builds up no faults.
  if (Find("catalogueButton") && !OneIn(8)) return TapControl();
  Send("key back");
}

void RandomPlayer::Pause() {
  Send("pause");
  // One pause in four lasts 4000 seconds of the game's time, more than an hour.
  Send(fmt::format("wait {}", OneIn(4) ? 4000 : 1));
  Send("resume");
}

void RandomPlayer::ChangeNetwork() {
  Send(fmt::format("network {}", NetworkModes[Below(NetworkModes.size())]));
}

void RandomPlayer::Draw() {
  for (const char* command : {"draw on", "step", "draw off"}) Send(command);
}

void RandomPlayer::Idle() {
  Send(fmt::format("wait {}", 1 + Below(4)));
}

// Of 16 cases one goes back, one pauses, two tap with the second finger, as the first is still
// down, and twelve do nothing.
void RandomPlayer::MaybeInterrupt() {
  switch (Below(16)) {
    case 0:
      return Send("key back");
    case 1:
      return Pause();
    case 2:
    case 3:
      return Tap(OnSomeControl(), 1);
  }
}

bool RandomPlayer::WorkOnPuzzle(bool isCareful) {
  // Try and not Do, because outside a puzzle a refusal is an expected answer and must not throw.
  if (player.Try("pieces")["ok"] != true) return false;
  std::vector<Target> targets = Targets(player);
  // Keeps targets whose cell was on screen at the latest look, which is why Find below cannot give
  // null.
  std::erase_if(targets, [&](const Target& target) { return target.cell.empty() || !Find(target.cell); });
  if (targets.empty()) {
    if (const Control* next = Find("nextTabButton")) Tap(next->rect.Center());
    return true;
  }
  const Target& target = targets[Below(targets.size())];
  const Rect cell = Find(target.cell)->rect;
  if (!target.placeable) {
    Tap(cell.Center());
    return true;
  }
  Send("down 0", cell.Center());
  // Moves one cell's height along y before heading for the place, in steps of their own, so the
  // game sees a drag and not a jump.
  Slide(cell.Center(), cell.Center() + Vec2(0, cell.height));
  Send("move 0", DropPoint(target, cell));
  Send("step");
  if (!isCareful) MaybeInterrupt();
  Send("up 0");
  return true;
}

// Needs at least one control, since Below(0) would divide by zero. Of two random picks the less
// touched wins: with 5 touches against 2, the second is taken. Touches are counted by path for the
// whole run, across restarts too.
const RandomPlayer::Control& RandomPlayer::ChooseControl() {
  if (const Control* door = Find(Doors[Below(Doors.size())]); door && OneIn(2)) return *door;
  const Control& one = controls[Below(controls.size())];
  const Control& other = controls[Below(controls.size())];
  return timesTouched[one.path] <= timesTouched[other.path] ? one : other;
}

Vec2 RandomPlayer::OnSomeControl() {
  if (controls.empty()) return Anywhere();
  const Control& chosen = ChooseControl();
  ++timesTouched[chosen.path];
  latestInputs.back() += fmt::format(" ({})", chosen.path);
  return chosen.rect.Center();
}

Vec2 RandomPlayer::Anywhere() {
  return Vec2{Below(screenSize.x), Below(screenSize.y)};
}

// Adds -150 to 149 on each axis without clamping, so a point near an edge can land outside the
// screen.
Vec2 RandomPlayer::Near(Vec2 point) {
  return point + Vec2{Below(2 * Reach) - Reach, Below(2 * Reach) - Reach};
}

void RandomPlayer::Send(const std::string& command) {
  // Noted before it is sent, so a command that ends the game is still the last one in the report.
  if (!latestInputs.empty()) latestInputs.back() += fmt::format(" {};", command);
  player.Do(command);
}

void RandomPlayer::Send(const std::string& command, Vec2 point) {
  Send(fmt::format("{} {:.0f} {:.0f}", command, point.x, point.y));
}

// No frame passes between down and up; both are there when the two steps begin.
void RandomPlayer::Tap(Vec2 point, int finger) {
  Send(fmt::format("down {}", finger), point);
  Send(fmt::format("up {}", finger));
  Send("step 2");
}

// Expects the finger to be down already and leaves it down. From y 200 to y 300 it stops at 250
// and 300, with a frame before, between and after.
void RandomPlayer::Slide(Vec2 from, Vec2 to) {
  for (const float share : {0.5f, 1.0f}) {
    Send("step");
    Send("move 0", Lerp(from, to, share));
  }
  Send("step");
}

}  // namespace kestrapine
