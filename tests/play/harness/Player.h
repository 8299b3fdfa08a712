#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/play/harness/Ui.h"

namespace kestrapine {

class ChildProcess;
class TempFolder;

struct PlayerOptions {
  /// Stored settings that are there before the first start.
  Json prefs = Json::object();
  /// Further driver options, for every start. They override the defaults: English, and a seed of the
  /// player's own.
  std::vector<std::string> arguments;
  /// The same for the first start only.
  std::vector<std::string> firstArguments;
  std::string program = "kestrapine-drive";
};

/// Thrown for a command that the game did not live to answer.
struct GameEnded : std::runtime_error {
  GameEnded(int exitCode, const std::string& message) : runtime_error(message), exitCode(exitCode) {}

  /// As `ChildProcess::Wait` gives it.
  int exitCode;
};

/// Someone playing the real game: a driver process on a data folder of its own, with drawing off.
///
/// Whatever cannot be done throws, with what was on the screen. When the player goes, the test fails if
/// the game did not exit cleanly or logged an error that `TakeErrors` did not take.
///
/// This class knows no screen of the game. A feature's steps are functions over a `Player&`, in a file
/// of their own under tests/play/steps.
class Player {
 public:
  /// No frame has run yet.
  explicit Player(PlayerOptions options = {});
  Player(Player&&) noexcept;
  ~Player();

  /// Any driver command. `Do` throws when it fails; `Try` gives the answer either way.
  Json Do(const std::string& command);
  Json Try(const std::string& command);

  /// Times are the game's.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// `what` completes "Waited in vain for".
  void WaitUntil(const std::string& what, const std::function<bool()>& isSo, double seconds = Patience);
  void WaitForScene(const std::string& scene);
  /// Waits until it is visible and at rest.
  UiNode WaitFor(const std::string& path);
  void WaitUntilGone(const std::string& path);

  Ui Look();
  bool Sees(const std::string& path) { return Look().Shows(path); }
  /// Of the first visible label on or below the node, once that node is there.
  std::string Text(const std::string& path);
  /// Fails the test for each of `Ui::TextFaults`.
  void ExpectReadable();
  void Screenshot(const std::filesystem::path& file);

  /// Waits until the control is at rest, interactable and uncovered. To press one that should not
  /// answer, use `Do("tap ...")`.
  void Tap(const std::string& path);
  void TapAt(Vec2 point);
  /// These run a frame each.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  /// Comes to rest before letting go, so that nothing glides on; `Flick` does not.
  void Drag(Vec2 from, Vec2 to);
  void Flick(Vec2 from, Vec2 to);
  /// Drags the scroll view at or below `view` until the node, which a recycling list may not have made
  /// yet, is wholly in it.
  UiNode ScrollTo(const std::string& view, const std::string& path);
  UiNode ScrollTo(const std::string& view, const std::function<bool(const UiNode&)>& isWanted);
  void Type(const std::string& text);
  void PressEnter();
  void PressBack();

  Json Prefs();
  /// The stored save; null when there is none.
  Json Save();
  std::filesystem::path DataFolder() const;
  /// Of the latest start.
  int ProcessId() const;

  /// The new start gets `arguments` as well, such as a later `--now`.
  void QuitAndStartAgain(const std::vector<std::string>& arguments = {});
  void KillAndStartAgain(const std::vector<std::string>& arguments = {});
  /// Taps a control that makes the game quit by itself; fails when it is still there a second after the tap.
  void TapToQuitAndStartAgain(const std::string& path);

  /// All that the game has logged, over all its starts.
  std::string Log() const;
  /// The errors logged since the last call.
  std::vector<std::string> TakeErrors();

 private:
  static constexpr double Patience = 30;

  void Start(const std::vector<std::string>& arguments);
  void Quit();
  void Swipe(Vec2 from, Vec2 to);

  std::vector<std::string> everyStart;
  std::unique_ptr<TempFolder> folder;
  std::unique_ptr<ChildProcess> driver;
  std::size_t takenLog = 0;
};

}  // namespace kestrapine
