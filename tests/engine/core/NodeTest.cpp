/*
 * Pins down the life of nodes and components: the order of their hooks, the steps of a frame,
 * scene loading, destruction, copying and poses. Diarist components and small callbacks append to
 * one shared diary, and Written hands the entries over and empties it, so an expectation covers
 * what happened since the last reading. Changes such as a load or a destruction take effect while
 * a frame runs, which is why most tests call RunFrames between an action and its check.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "tests/engine/core/Frames.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> diary;

// Moves the entries out and leaves an empty diary behind. A test that skips this call finds the
// older entries in its next expectation.
std::vector<std::string> Written() {
  return std::exchange(diary, {});
}

struct Diarist : Component {
  // Runs inside OnCreated, after the entry is written, so that a test can destroy or switch off
  // the node in the middle of its creation.
  std::function<void(Node&)> whenCreated;

  void Write(const char* hook) { diary.push_back(GetNode().name + " " + hook); }
  void OnCreated() override {
    Write("created");
    if (whenCreated) whenCreated(GetNode());
  }
  void OnEnabled() override { Write("enabled"); }
  void OnFirstFrame() override { Write("first"); }
  void OnFrame() override { Write("frame"); }
  void OnDisabled() override { Write("disabled"); }
  void OnDestroyed() override { Write("destroyed"); }
  void OnQuit() override { Write("quit"); }
};

// Gives a scene with the node a and its child b, both keeping the diary, so that the order between
// parent and child can be seen.
void BuildFamily(Node& root) {
  Node& parent = root.AddChild("a");
  parent.Add<Diarist>();
  parent.AddChild("b").Add<Diarist>();
}

TEST(Hooks, FollowAScenesLife) {
  Scenes::Register("Home", BuildFamily);
  Scenes::Load("Home");
  // The scene arrives at the end of a frame, and is made ready for its first one at once.
  RunFrames();
  EXPECT_THAT(Written(),
              ElementsAre("a created", "a enabled", "b created", "b enabled", "a first", "b first"));
  RunFrames();
  EXPECT_THAT(Written(), ElementsAre("a frame", "b frame"));

  Node& parent = *Scenes::FindNamed("a");
  // The node is active already, so setting the same state again runs no hook.
  parent.SetActive(true);
  EXPECT_THAT(Written(), IsEmpty());
  parent.SetActive(false);
  RunFrames();
  EXPECT_THAT(Written(), ElementsAre("a disabled", "b disabled"));
  parent.SetActive(true);
  RunFrames();
  // Switching on again repeats neither the created nor the first hook, and the nodes get their
  // frame hook in the same frame.
  EXPECT_THAT(Written(), ElementsAre("a enabled", "b enabled", "a frame", "b frame"));

  // Quitting goes through the whole tree once per hook: both nodes hear of the quit before either
  // is disabled, and both are disabled before either is destroyed.
  FrameLoop::Quit();
  EXPECT_THAT(Written(),
              ElementsAre("a quit", "b quit", "a disabled", "b disabled", "a destroyed", "b destroyed"));
  EXPECT_EQ(Node::Count(), 0);
}

TEST(Hooks, ANodeThatLeavesWhileItIsCreatedNeverReachesItsFirstFrame) {
  // A node destroyed in its own OnCreated is still enabled. Its disabled and destroyed hooks wait
  // until the other new nodes have been created.
  Scenes::Root().AddChild("gone", [](Node& node) { node.Add<Diarist>().whenCreated = &Node::Destroy; });
  Scenes::Root().AddChild("shy", [](Node& node) {
    // Switched off before it was enabled, this node gets neither an enabled nor a disabled entry,
    // and its child, which was still to come, is not even created.
    node.Add<Diarist>().whenCreated = [](Node& self) { self.SetActive(false); };
    node.AddChild("child").Add<Diarist>();
  });
  RunFrames(2);
  EXPECT_THAT(Written(),
              ElementsAre("gone created", "gone enabled", "shy created", "gone disabled", "gone destroyed"));
}

TEST(Hooks, AFaultyHookIsLoggedAndTheFrameGoesOn) {
  struct Careless : Component {
    // Reaching through an empty reference fails inside the hook. The loop logs it and goes on to
    // the other node, and the hook is not tried again.
    void OnFirstFrame() override { Ref<Node>()->SetActive(false); }
  };
  Scenes::Root().Add<Careless>();
  Scenes::Root().AddChild("a").Add<Diarist>();
  RunFrames();
  EXPECT_EQ(Log::CountRecent("empty reference to a Node"), 1);
  EXPECT_EQ(Written().back(), "a frame");
}

TEST(Frame, RunsItsStepsInOrder) {
  struct Sleeper : Diarist {
    Routine Doze() {
      // The routine is started before the frame, so this wait ends within the very first frame,
      // after the frame hooks.
      co_await NextFrame();
      Write("routine");
      co_await EndOfFrame();
      Write("end");
      // Both requests are made at the end of the frame and are carried out before that frame is
      // over: first the node goes, then the scene is switched.
      GetNode().Destroy();
      Scenes::Load("Home");
    }
  };
  const auto note = [](const char* step) { return [step] { diary.push_back(step); }; };
  Scenes::Register("Home", [](Node&) { diary.push_back("switch"); });
  Sleeper& sleeper = Scenes::Root().AddChild("a").Add<Sleeper>();
  sleeper.Start(sleeper.Doze());
  Tween::After(&sleeper, 0, note("tween"));
  MainThread::Post(note("task"));
  // Drops the created and enabled entries, which were written as soon as the component was added.
  diary.clear();

  // The layout stage shows up twice in the result, because the scene that arrives at the end of
  // the frame is laid out once more.
  RunFrames(1, {note("input"), note("contacts"), note("layout"), note("draw")});
  EXPECT_THAT(Written(),
              ElementsAre("task", "input", "a first", "contacts", "a frame", "a routine", "tween", "layout",
                          "draw", "a end", "a disabled", "a destroyed", "switch", "layout"));
}

TEST(Scenes, AHeldLoadWaitsOffStage) {
  Scenes::Register("Home", BuildFamily);
  const auto load = Scenes::LoadAsync("Home");
  load->allowActivation = false;
  RunFrames(5);
  // A load that is held back stops at 0.9, and no hook of the new scene has run, however many
  // frames pass.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_THAT(Written(), IsEmpty());

  load->allowActivation = true;
  RunFrames();
  EXPECT_EQ(Scenes::Root().name, "Home");
  EXPECT_EQ(Written().front(), "a created");
}

// Hangs a signal, a task and a tween on one component and destroys the parent of its node. None of
// the three callbacks may run afterwards, although the signal, the task and the frames all go on.
TEST(Lifetime, NothingReachesADestroyedOwner) {
  Node& parent = Scenes::Root().AddChild("parent");
  const Ref<Component> owner = parent.AddChild("child").Add<Component>();
  int calls = 0;
  Signal<> signal;
  const Task<int> task;
  signal.Connect(owner.Get(), [&] { ++calls; });
  task.Then(owner.Get(), [&](const Result<int>&) { ++calls; });
  Tween::After(owner.Get(), 0.5f, [&] { ++calls; });

  parent.Destroy();
  // Destroy only marks the node: references stay valid until the next frame has run, and then turn
  // empty.
  EXPECT_TRUE(owner);
  RunFrames();
  EXPECT_FALSE(owner);

  signal.Emit();
  task.Finish(1);
  // 60 frames are one second, well past the half second after which the tween would have called.
  RunFrames(60);
  EXPECT_EQ(calls, 0);
}

TEST(Lifetime, AComponentCanGoAlone) {
  Node& node = Scenes::Root().AddChild("a");
  const Ref<Diarist> diarist = node.Add<Diarist>();
  // Removes the component but keeps its node. The disabled and destroyed hooks run just as they do
  // when a whole node goes.
  diarist->Destroy();
  RunFrames();
  EXPECT_FALSE(diarist);
  EXPECT_THAT(node.Components(), IsEmpty());
  EXPECT_THAT(Written(), ElementsAre("a created", "a enabled", "a disabled", "a destroyed"));
}

TEST(Copy, PointsInnerReferencesAtTheCopiesAndLeavesOuterOnes) {
  struct Cell : Component {
    std::vector<Ref<Diarist>> captions;
    Ref<Node> list;
    Signal<> clicked;
  };
  // This node stands outside any scene, so its components run no hooks. The entries at the end
  // therefore come from the copy alone.
  Node original("cell");
  Cell& cell = original.Add<Cell>();
  cell.captions = {original.AddChild("caption").Add<Diarist>()};
  cell.list = Scenes::Root();
  // Connections stay with the original. Emitting the signal of the copy would land here and fail
  // the test if they were copied.
  cell.clicked.Connect(&cell, [] { FAIL() << "A listener was copied"; });
  EXPECT_THAT(Written(), IsEmpty());

  Node& copy = Scenes::Root().AddCopyOf(original);
  // The caption lies inside the copied subtree, so the reference moves to the new caption. The
  // list lies outside it and stays the same node.
  EXPECT_EQ(copy.Get<Cell>()->captions[0], copy.Find("caption")->Get<Diarist>());
  EXPECT_EQ(copy.Get<Cell>()->list, &Scenes::Root());
  copy.Get<Cell>()->clicked.Emit();
  EXPECT_EQ(Ref(cell.captions[0]), original.Find("caption")->Get<Diarist>());
  EXPECT_THAT(Written(), ElementsAre("caption created", "caption enabled"));
}

TEST(Pose, FollowsTheParentAndSurvivesAMove) {
  Node& table = Scenes::Root().AddChild("table");
  Node& cup = table.AddChild("cup");
  cup.SetLocalPosition({0, 0, 1});
  EXPECT_EQ(cup.Position(), Vec3(0, 0, 1));
  table.SetLocalScale(2);
  table.SetEulerAngles({0, 90, 0});
  table.SetPosition({0, 5, 0});
  // The point (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
  // lifted to (2, 5, 0).
  EXPECT_LT(glm::distance(cup.Position(), Vec3(2, 5, 0)), 1e-5);

  Node& shelf = Scenes::Root().AddChild("shelf");
  shelf.SetEulerAngles({30, 0, 45});
  shelf.SetLocalScale(4);
  // A new parent keeps the pose in the world, so the local values change instead: under a scale of
  // 4, the world scale of 2 needs a local one of 0.5.
  cup.SetParent(shelf);
  EXPECT_LT(glm::distance(cup.Position(), Vec3(2, 5, 0)), 1e-5);
  EXPECT_EQ(cup.EulerAngles(), Vec3(0, 90, 0));
  EXPECT_EQ(cup.Scale(), Vec3(2));
}

}  // namespace
}  // namespace kestrapine
