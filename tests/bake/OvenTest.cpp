/*
 * Bakes small made-up steps into a temporary folder and checks what is run, written, kept and
 * removed from one bake to the next. Each test calls Oven::Bake several times on the same folder,
 * and the order matters, because what an earlier bake leaves there decides how much a later one
 * has to do.
 */
#include <gmock/gmock.h>

#include "bake/frame/Oven.h"
#include "content/kit/ContentError.h"
#include "tests/bake/FolderContents.h"

namespace kestrapine::bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;

Step Writing(const std::string& name, const std::string& input, const Outputs& files) {
  // The fingerprint covers the input alone, so a test that wants other files written has to change
  // the input as well.
  return {name, Fingerprint().Add(input), [files](Outputs& outputs) { outputs = files; }};
}

TEST(Oven, RedoesOnlyWhatChanged) {
  const TempFolder folder;
  const Step steady = Writing("steady", "1", {{"a/steady", "s"}});
  EXPECT_EQ(Oven::Bake({steady, Writing("moving", "1", {{"b", "1"}, {"c", "1"}})}, folder.Path()).stepsRun,
            2);

  const Step moved = Writing("moving", "2", {{"b", "1"}, {"c", "2"}});
  const Oven::Report report = Oven::Bake({steady, moved}, folder.Path());
  EXPECT_EQ(report.stepsRun, 1);
  // The step gives b the bytes it already had, so only c counts.
  EXPECT_EQ(report.filesWritten, 1);
  EXPECT_EQ(Oven::Bake({steady, moved}, folder.Path()).stepsRun, 0);

  std::filesystem::remove(folder.Path() / "a/steady");
  // No fingerprint has changed; the missing file alone makes its step run again.
  Oven::Bake({steady, moved}, folder.Path());
  EXPECT_THAT(ContentsOf(folder), Contains(Pair("a/steady", "s")));
}

TEST(Oven, FollowsTheBytesOfAnEarlierStep) {
  const TempFolder folder;
  const auto bake = [&](const std::string& program, const std::string& model) {
    std::vector steps{Writing("model", program, {{"model", model}}), Writing("icon", "1", {{"icon", ""}})};
    steps[0].usesEngine = steps[1].usesEngine = true;
    steps[1].bakedInputs = {"model"};
    return Oven::Bake(steps, folder.Path()).stepsRun;
  };
  EXPECT_EQ(bake("old", "cube"), 2);
  // The model step runs but yields the same bytes, and the icon depends on those bytes, not on the
  // program.
  EXPECT_EQ(bake("relinked", "cube"), 1);
  EXPECT_EQ(bake("remodelled", "ball"), 2);
}

TEST(Oven, RemovesItsOwnStaleFilesAndNoOthers) {
  const TempFolder folder;
  WriteIfChanged(folder.Path() / "foreign", "f");
  Oven::Bake({Writing("kept", "1", {{"a", ""}, {"b", ""}}), Writing("dropped", "1", {{"c", ""}})},
             folder.Path());
  Oven::Bake({Writing("kept", "2", {{"a", ""}})}, folder.Path());
  // b went with the new version of its step, and c with a step that is no longer listed.
  EXPECT_THAT(ContentsOf(folder), ElementsAre(Key(".ledger.json"), Key("a"), Key("foreign")));
}

TEST(Oven, AFailedStepKeepsItsOldFilesAndIsTriedAgain) {
  const TempFolder folder;
  Oven::Bake({Writing("song", "1", {{"old", "1"}})}, folder.Path());
  const Step broken{"song", Fingerprint().Add("2"), [](Outputs& outputs) {
                      outputs["new"] = "half";
                      content::Require(false, "bar {} is too long", 3);
                    }};
  // The second round shows that a failed step is not taken as done.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(Oven::Bake({broken}, folder.Path()).errors, ElementsAre("song: bar 3 is too long"));
  }
  EXPECT_THAT(ContentsOf(folder), Contains(Key("old")));
  EXPECT_THAT(ContentsOf(folder), Not(Contains(Key("new"))));
}

}  // namespace
}  // namespace kestrapine::bake
