/*
 * Checks how long three kinds of shared object live: one that has to be placed in a scene, one
 * that is made on demand and outlives scenes, and a settings record that falls back on its
 * defaults. Scenes are registered as functions that fill a root node, then opened through Open.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "game/base/PersistentSingleton.h"
#include "game/base/ScriptableSingleton.h"
#include "game/base/Singleton.h"

namespace kestrapine {
namespace {

class Usher : public Singleton<Usher> {};
class Caretaker : public PersistentSingleton<Caretaker> {};

struct HouseRules : ScriptableSingleton<HouseRules> {
  int seats = 4;
  // Changes the default, so that a count of 4 later proves that nothing was read.
  void Read(const nlohmann::ordered_json&) { seats = 0; }
};

struct EarlyCaller : Component {
  void OnCreated() override { Caretaker::Instance(); }
};

// Two frames of zero length follow the load, so the scene is in place on return though no game
// time has passed.
void Open(const std::string& scene) {
  Scenes::Load(scene);
  FrameLoop::RunFrame(0);
  FrameLoop::RunFrame(0);
}

TEST(ManagerBases, ASceneManagerIsTheFirstInItsSceneAndIsNeverMade) {
  Scenes::Register("Hall", [](Node& root) {
    root.AddChild("First").Add<Usher>();
    root.AddChild("Second").Add<Usher>();
  });
  EXPECT_FALSE(Usher::Instance());
  EXPECT_EQ(Log::CountRecent("get Instance failed: no exist in Hierarchy."), 1);

  // The second visit shows that an instance from the closed scene is not kept in place of the new
  // one.
  for (int visit = 0; visit < 2; ++visit) {
    Open("Hall");
    EXPECT_EQ(Usher::Instance()->GetNode().name, "First");
    EXPECT_EQ(Scenes::FindAll<Usher>().size(), 1u);
  }
}

TEST(ManagerBases, AnAppWideManagerIsMadeOnceAndEndsWithTheApplication) {
  Scenes::Register("Hall", [](Node& root) { root.AddChild("Spare").Add<Caretaker>(); });
  const Ref<Caretaker> first = Caretaker::Instance();
  EXPECT_EQ(first->GetNode().name, "Caretaker");

  Open("Hall");
  // The manager made before the scene opened wins, and the one placed in the scene is removed.
  EXPECT_EQ(Scenes::FindAll<Caretaker>(), std::vector{first.Get()});
  EXPECT_EQ(Log::CountRecent("another reference in scene, destroy it!: Spare"), 1);

  FrameLoop::Quit();
  // After quitting, asking gives null where it would earlier have made a new manager.
  EXPECT_FALSE(Caretaker::Instance());
  EXPECT_EQ(Node::Count(), 0);
}

TEST(ManagerBases, APlacedManagerThatIsAskedForEarlyStillOutlivesItsScene) {
  Scenes::Register("Hall", [](Node& root) {
    // The caller is added ahead of the placed manager, so it asks before that one is in the scene.
    // The name checked at the end shows that the placed node was kept, not one made under the
    // class name.
    root.AddChild("Caller").Add<EarlyCaller>();
    root.AddChild("Placed").Add<Caretaker>();
  });
  Scenes::Register("Garden", [](Node&) {});
  Open("Hall");
  Open("Garden");
  EXPECT_EQ(Caretaker::Instance()->GetNode().name, "Placed");
}

TEST(ManagerBases, AMissingSettingsAssetGivesTheDefaultsAndOneWarning) {
  EXPECT_EQ(HouseRules::Instance().seats, 4);
  EXPECT_EQ(HouseRules::Instance().seats, 4);
  EXPECT_EQ(Log::CountRecent("No instance of HouseRules found, using default values"), 1);
}

}  // namespace
}  // namespace kestrapine
