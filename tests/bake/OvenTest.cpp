#include <gmock/gmock.h>

#include "bake/frame/ContentError.h"
#include "bake/frame/Oven.h"
#include "tests/bake/ScratchFolder.h"

namespace kestrapine::bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

Step Writing(const std::string& name, const std::string& input, const Outputs& files) {
  return {name, Fingerprint().Add(input), [files](Outputs& outputs) { outputs = files; }};
}

TEST(Oven, RedoesOnlyWhatChanged) {
  const ScratchFolder folder;
  const Step steady = Writing("steady", "1", {{"a/steady", "s"}});
  EXPECT_EQ(Oven::Bake({steady, Writing("moving", "1", {{"b", "1"}, {"c", "1"}})}, folder.path).stepsRun, 2);

  const Step moved = Writing("moving", "2", {{"b", "1"}, {"c", "2"}});
  const Oven::Report report = Oven::Bake({steady, moved}, folder.path);
  EXPECT_EQ(report.stepsRun, 1);
  EXPECT_EQ(report.filesWritten, 1);
  EXPECT_EQ(Oven::Bake({steady, moved}, folder.path).stepsRun, 0);

  std::filesystem::remove(folder.path / "a/steady");
  Oven::Bake({steady, moved}, folder.path);
  EXPECT_THAT(folder.Contents(), Contains(Pair("a/steady", "s")));
}

TEST(Oven, RemovesItsOwnStaleFilesAndNoOthers) {
  const ScratchFolder folder;
  WriteIfChanged(folder.path / "foreign", "f");
  Oven::Bake({Writing("kept", "1", {{"a", ""}, {"b", ""}}), Writing("dropped", "1", {{"c", ""}})},
             folder.path);
  Oven::Bake({Writing("kept", "2", {{"a", ""}})}, folder.path);
  EXPECT_THAT(folder.Contents(), ElementsAre(Key(".ledger.json"), Key("a"), Key("foreign")));
}

TEST(Oven, AFailedStepKeepsItsOldFilesAndIsTriedAgain) {
  const ScratchFolder folder;
  Oven::Bake({Writing("song", "1", {{"old", "1"}})}, folder.path);
  const Step broken{"song", Fingerprint().Add("2"), [](Outputs& outputs) {
                      outputs["new"] = "half";
                      Require(false, "bar {} is too long", 3);
                    }};
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(Oven::Bake({broken}, folder.path).errors, ElementsAre("song: bar 3 is too long"));
  }
  EXPECT_THAT(folder.Contents(), Contains(Key("old")));
  EXPECT_THAT(folder.Contents(), Not(Contains(Key("new"))));
}

}  // namespace
}  // namespace kestrapine::bake
