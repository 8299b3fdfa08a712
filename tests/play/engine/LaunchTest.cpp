/*
 * Starts the game and its driver as separate processes and checks what they print, how they exit
 * and what they leave on disk. Faulty options, files or surroundings provoke a refusal, which is
 * read from the end of the error output. The last two tests keep a live Player instead, to try the
 * data folder's lock and the answers to faulty commands.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "tests/play/harness/Player.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace kestrapine {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

class Launch : public testing::Test {
 protected:
  // The caller's arguments follow the default data folder, so a test that passes its own
  // --data-dir counts on the later one winning.
  ChildProcess::Outcome Run(const std::string& program, Words arguments) {
    arguments.insert(arguments.begin(), {ChildProcess::Built(program), "--data-dir", folder / "data"});
    return ChildProcess::Run(arguments);
  }

  /// The program has to end by itself, with one message, which names the thing.
  void ExpectRefusal(const std::string& program, const Words& arguments, const std::string& thing) {
    const ChildProcess::Outcome outcome = Run(program, arguments);
    EXPECT_EQ(outcome.exitCode, 1) << thing << "\n" << outcome.errors;
    // Searching from the end lets other output come before the error.
    const std::size_t start = outcome.errors.rfind("error: ");
    ASSERT_NE(start, std::string::npos) << thing;
    EXPECT_THAT(outcome.errors.substr(start), HasSubstr(thing));
    // The first line break after the error must be the last character, which rules out both a
    // second line and a missing line end.
    EXPECT_EQ(outcome.errors.find('\n', start), outcome.errors.size() - 1) << outcome.errors;
  }

  std::string File(const std::string& name, const std::string& content) {
    Files::Write(folder / name, content);
    return folder / name;
  }

  TempFolder folder;
};

TEST_F(Launch, HelpAndVersionNeedNoDisplayAndLeaveNoTrace) {
  EXPECT_THAT(Run("kestrapine", {"--version"}).output, testing::StartsWith("Kestrapine 1."));
  EXPECT_THAT(Run("kestrapine", {"--help"}).output, HasSubstr("--server"));
  EXPECT_THAT(Run("kestrapine-drive", {"--help"}).output, HasSubstr("tap PATH"));
  // Run names this folder on each command line, so its absence shows that the programs answered
  // before creating it.
  EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

TEST_F(Launch, ABadOptionIsNamed) {
  for (const Words& words :
       {Words{"--debug"}, {"--size", "540"}, {"--size", "0x960"}, {"--server", "ftp://a"}}) {
    ExpectRefusal("kestrapine", words, words.front());
  }
  // February has no 30th day, and 5000000000 lies beyond a signed 32-bit integer, whose largest
  // value is 2147483647.
  for (const Words& words : {Words{"--host", "toaster"},
                             {"--language", "Elvish"},
                             {"--seed", "many"},
                             {"--now", "2026-02-30T09:00:00"},
                             {"--prefs", folder / "absent.json"},
                             {"--prefs", File("list.json", "[1]")},
                             {"--prefs", File("huge.json", R"({"a": 5000000000})")}}) {
    ExpectRefusal("kestrapine-drive", words, words.front());
  }
}

TEST_F(Launch, MissingTablesAreNamed) {
  ExpectRefusal("kestrapine", {"--assets", folder / "assets"}, "assets/GameData.json is missing");
  File("assets/GameData.json", "{}");
  ExpectRefusal("kestrapine", {"--assets", folder / "assets"}, "assets/LocaleData.json is missing");
}

TEST_F(Launch, AnUnusableDataFolderIsNamed) {
  // A folder cannot be created beneath a plain file, even by root, so this fails whoever runs the
  // test.
  const std::string underFile = File("file", "") + "/data";
  ExpectRefusal("kestrapine", {"--data-dir", underFile}, underFile + " cannot be written");
  // The file goes into the folder that Run passes by default, hence no arguments. Question marks
  // do not make the header of an SQLite database.
  ExpectRefusal("kestrapine", {}, File("data/prefs.sqlite", std::string(5000, '?')));
}

TEST_F(Launch, NoDisplayAndNoOpenGlAreExplained) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), true);
  setenv("SDL_KMSDRM_DEVICE_INDEX", "99", true);
  ExpectRefusal("kestrapine", {}, "no display");
  // An EGL loader that looks for its vendor files here finds none. The display variables stay
  // unset, yet the driver has to get as far as OpenGL.
  setenv("__EGL_VENDOR_LIBRARY_DIRS", folder.Path().c_str(), true);
  ExpectRefusal("kestrapine-drive", {}, "no usable OpenGL");
}

TEST_F(Launch, ADataFolderServesOneGameAtATimeAndOutlivesAKill) {
  const Json prefs{{"kept", "한 text"}, {"number", -3}};
  Player player({.prefs = prefs});
  ExpectRefusal("kestrapine", {"--data-dir", player.DataFolder()}, "already running on the data folder");
  player.KillAndStartAgain();
  EXPECT_EQ(player.Prefs(), prefs);
}

TEST_F(Launch, ABadCommandIsAnsweredAndTheDriverGoesOn) {
  // Both faulty "down" commands come before "up 0", which must still find that finger not pressed.
  const std::pair<std::string, std::string> cases[] = {{"", "no command"},
                                                       {"\xFF\xFE dance", "no command"},
                                                       {"step -1", "\"-1\""},
                                                       {"step 1.5", "whole number"},
                                                       {"step 1 2", "too many"},
                                                       {"wait nan", "\"nan\""},
                                                       {"down 0 12", "Y is missing"},
                                                       {"down 0 12 3x", "\"3x\""},
                                                       {"up 0", "not down"},
                                                       {"mouse 1 1 middle", "left|right"},
                                                       {"shot " + File("file", "") + "/a.png", "file"}};
  Player player;
  for (const auto& [command, reason] : cases) {
    const Json answer = player.Try(command);
    EXPECT_EQ(answer.at("ok"), false) << command;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << command;
  }
  // Had a refused command such as "step 1 2" run its frame, the count would exceed the 2 frames
  // stepped here.
  player.Step(2);
  EXPECT_EQ(player.Do("stats").at("frames"), 2);
}

}  // namespace
}  // namespace kestrapine
