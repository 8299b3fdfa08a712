/*
 * Runs the game as a child process and drives it with one line of text per command, each answered
 * by one line of JSON. Nearly everything goes through Do, which turns a refusal into an exception,
 * and Try, which turns a missing answer into GameEnded. Time passes in the game only as commands
 * step it, so waiting means stepping and looking again. The data folder and the log belong to the
 * player and not to the process, and so outlast restarts.
 */
#include "tests/play/harness/Player.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/host/Engine.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

constexpr int FramesBetweenLooks = 6;
constexpr std::size_t ShownLogBytes = 8000;
/// A second.
constexpr int FramesToQuit = 60;

// Gives each player in a test program a seed of its own, so the seed depends on how many were made
// before.
int playersSoFar = 0;

std::string Tail(const std::string& log) {
  // The minimum keeps the subtraction from wrapping round on a log shorter than the limit.
  return log.substr(log.size() - std::min(log.size(), ShownLogBytes));
}

}  // namespace

Player::Player(PlayerOptions options) : folder(std::make_unique<TempFolder>()) {
  everyStart = {
      ChildProcess::Built(options.program), "--data-dir", DataFolder(), "--language", "English", "--seed",
      std::to_string(++playersSoFar)};
  everyStart.insert(everyStart.end(), options.arguments.begin(), options.arguments.end());
  const std::string prefsFile = *folder / "prefs.json";
  Files::Write(prefsFile, options.prefs.dump());
  // The prefs go to the first start alone. Were they part of everyStart, each restart would be
  // handed them again, over what the game has stored since.
  options.firstArguments.insert(options.firstArguments.begin(), {"--prefs", prefsFile});
  Start(options.firstArguments);
}

Player::Player(Player&&) noexcept = default;

Player::~Player() {
  // A player that was moved from has no process left to quit.
  if (!driver) return;
  // Quits before the log is read, so that errors logged on the way out count too.
  Quit();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The game logged " << error;
}

Json Player::Try(const std::string& command) {
  driver->WriteLine(command);
  // No line means that the game closed its output, so the exit code can be waited for.
  if (const std::optional<std::string> answer = driver->ReadLine()) return Json::parse(*answer);
  const int exitCode = driver->Wait();
  throw GameEnded(exitCode,
                  fmt::format("The game ended with {} at \"{}\":\n{}", exitCode, command, Tail(Log())));
}

Json Player::Do(const std::string& command) {
  Json answer = Try(command);
  if (answer.at("ok")) return answer;
  throw std::runtime_error(fmt::format("{}. {}", answer.at("error").get<std::string>(), Look().Summary()));
}

void Player::Step(int frames) {
  Do(fmt::format("step {}", frames));
}

void Player::Wait(double seconds) {
  Do(fmt::format("wait {}", seconds));
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& isSo, double seconds) {
  // Looks before the first step and once more after the last, so a condition met just at the limit
  // still counts. Time is the game's, in rounds of six frames. The condition is called once a
  // round, which WaitFor relies on.
  for (double waited = 0; !isSo(); waited += FramesBetweenLooks * Engine::FixedStep) {
    if (waited >= seconds)
      throw std::runtime_error(fmt::format("Waited in vain for {}. {}", what, Look().Summary()));
    Step(FramesBetweenLooks);
  }
}

void Player::WaitForScene(const std::string& scene) {
  WaitUntil("the scene " + scene, [&] { return Look().scene == scene; });
}

UiNode Player::WaitFor(const std::string& path) {
  std::optional<UiNode> last;
  WaitUntil(fmt::format("\"{}\" to be visible and at rest", path), [&] {
    const Ui ui = Look();
    // Compares this look with the one six frames earlier, so even a control at rest needs two
    // looks. Centres at 100, 104 and 104.5 pass at the third. A control that vanishes clears
    // `last` and starts the comparison anew.
    const std::optional<UiNode> before =
        std::exchange(last, ui.Shows(path) ? std::optional(ui[path]) : std::nullopt);
    // Only its middle: a control may pulse for as long as it is shown.
    return before && last && glm::distance(before->rect.Center(), last->rect.Center()) < 1;
  });
  return *last;
}

void Player::WaitUntilGone(const std::string& path) {
  WaitUntil(fmt::format("\"{}\" to go", path), [&] { return !Sees(path); });
}

Ui Player::Look() {
  return Ui(Do("ui"));
}

std::string Player::Text(const std::string& path) {
  WaitUntil(fmt::format("\"{}\"", path), [&] { return Sees(path); });
  const std::vector<std::string> texts = Look().Texts(path);
  if (texts.empty()) throw std::runtime_error(fmt::format("\"{}\" shows no label", path));
  return texts.front();
}

void Player::ExpectReadable() {
  for (const std::string& fault : Look().TextFaults()) ADD_FAILURE() << fault;
}

void Player::Screenshot(const std::filesystem::path& file) {
  Do("shot " + file.string());
}

void Player::Type(const std::string& text) {
  Do("type " + text);
  Step();
}

void Player::PressEnter() {
  Do("key enter");
  Step();
}

void Player::PressBack() {
  Do("key back");
  Step();
}

Json Player::Prefs() {
  return Do("prefs").at("values");
}

Json Player::Save() {
  // The save is JSON text inside a JSON value. Without one, the text "null" parses to a null
  // value.
  return Json::parse(Prefs().value("savedata", "null"));
}

std::filesystem::path Player::DataFolder() const {
  return *folder / "data";
}

int Player::ProcessId() const {
  return driver->Id();
}

void Player::QuitAndStartAgain(const std::vector<std::string>& arguments) {
  Quit();
  Start(arguments);
}

void Player::TapToQuitAndStartAgain(const std::string& path) {
  Tap(path);
  // It may first finish what the tap began, such as closing a dialog.
  bool isRunning = true;
  // Talks to the process directly, since Do would throw GameEnded at the very end that is hoped
  // for here.
  for (int frame = 0; frame < FramesToQuit && isRunning; ++frame) {
    driver->WriteLine("step");
    isRunning = driver->ReadLine().has_value();
  }
  EXPECT_FALSE(isRunning) << "The game is still running";
  EXPECT_EQ(driver->Wait(), 0) << Tail(Log());
  Start({});
}

void Player::KillAndStartAgain(const std::vector<std::string>& arguments) {
  // Start would create the new process before letting go of the old one, and both use the same
  // data folder and log.
  driver.reset();
  Start(arguments);
}

std::string Player::Log() const {
  return Files::Read(*folder / "log");
}

std::vector<std::string> Player::TakeErrors() {
  const std::string log = Log();
  // Skips what earlier calls have read. The position is kept across restarts, so the log must go
  // on growing and not begin afresh.
  std::istringstream fresh(log.substr(std::exchange(takenLog, log.size())));
  std::vector<std::string> errors;
  for (std::string line; std::getline(fresh, line);) {
    if (line.find("] [error] ") != line.npos) errors.push_back(line);
  }
  return errors;
}

void Player::Start(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = everyStart;
  command.insert(command.end(), arguments.begin(), arguments.end());
  driver = std::make_unique<ChildProcess>(command, *folder / "log");
  // Spares the drawing of frames until a test asks for it, and returns once the game has answered,
  // so a failed start shows up here.
  Do("draw off");
}

void Player::Quit() {
  driver->WriteLine("quit");
  EXPECT_EQ(driver->Wait(), 0) << Tail(Log());
}

}  // namespace kestrapine
