/*
 * Builds puzzles from small node trees and checks how names become tabs, kinds and pieces, and how
 * placed flags are stored. Tabs prints the result in short lines, where Tree2 leads a kind of two
 * and a bare Tree is its other piece. The parts of a sub_ set get a tab of their own, and the set
 * itself is a piece of the tab All. QMUtility turns the flags into Base64 text and back, so the
 * last tests damage both that text and the bytes inside it.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/Base64.h"
#include "game/puzzle/Puzzle.h"
#include "game/puzzle/QMUtility.h"
#include "tests/support/Fuzzer.h"

namespace kestrapine {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

class PuzzleTest : public testing::Test {
 protected:
  Node& AddMesh(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.Add<MeshRenderer>(Mesh::Cube(), paint);
    return node;
  }

  Node& AddCar(const std::string& name) {
    Node& car = model.AddChild(name);
    for (const char* part : {"Body", "Wheel", "Wheel"}) AddMesh(car, part);
    return car;
  }

  void AddVillage() {
    for (const char* name : {"Base", "Tree 1", "Tree 2"}) AddMesh(model, name);
    // The dash closes a tab; without it, Base and the trees would be listed under All.
    model.AddChild("-");
    AddCar("sub_Car");
    AddMesh(model, "House [trans]");
    model.AddChild("Lamp");
    AddMesh(model, "waterbase");
  }

  Puzzle& Build() { return puzzle.emplace(model, clay, paint); }

  /// A line for each tab. A piece that leads a kind has the kind's count after it.
  std::vector<std::string> Tabs() const {
    std::vector<std::string> lines;
    for (const ItemGroupData& group : puzzle->itemGroups) {
      std::string& line = lines.emplace_back(group.name + ":");
      for (const PuzzleItem* item : group.items) {
        line +=
            " " + item->GetNode().name + (item->pieceData ? std::to_string(item->pieceData->Count()) : "");
      }
    }
    return lines;
  }

  // Compares pointers, so a copy of paint would not count. The path must lead to a node with a
  // renderer.
  bool IsPainted(const char* path) const { return model.Find(path)->Get<MeshRenderer>()->material == paint; }

  std::shared_ptr<Material> paint = std::make_shared<Material>();
  std::shared_ptr<Material> clay = Material::Clay();
  Node& model = Scenes::Root().AddChild("D");
  // Declared last and so destroyed first, while the materials it was built with are still held
  // here.
  std::optional<Puzzle> puzzle;
};

TEST_F(PuzzleTest, NamesMakeTabsKindsAndTheStoredFlags) {
  AddVillage();
  Build();
  EXPECT_THAT(Tabs(), ElementsAre("A: Base1 Tree2 Tree", "B: Body1 Wheel2 Wheel", "All: Car1 House1"));
  // The set counts as one piece and its parts as none. Placing Body therefore adds nothing to the
  // progress below: Base and one Tree are two of five, or 40.
  EXPECT_EQ(puzzle->TotalCount(), 5);
  EXPECT_EQ(puzzle->ground->name, "Base");
  EXPECT_EQ(model.Find("Lamp")->tag, "IncludeObject");

  for (const char* path : {"Base", "Tree", "Car/Body"}) model.Find(path)->Get<PuzzleItem>()->Complete();
  EXPECT_EQ(puzzle->Progress(), 40);
  // Unlike the count, the flags include the parts of a set: eight pieces, in the order of the
  // tabs.
  EXPECT_EQ(Base64::Decode(QMUtility::SerializeToString(puzzle->PlacedFlags())),
            "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"
            "\x0F\1\0\0\0\x08\0\0\0\1"
            "\1\1\0\1\0\0\0\0\x0B"s);
}

TEST_F(PuzzleTest, RotationsSplitKindsAndMarkedNodesMoveUp) {
  AddMesh(model, "Base 0");
  AddMesh(model, "Tree 1");
  AddMesh(model, "Tree 2").SetEulerAngles({0, 90, 0});
  AddMesh(model, "Rock[emissive] 0");
  AddMesh(model, "Ghost").SetActive(false);
  Build();
  // The turned Tree is a kind of its own, Rock comes ahead of it although it was added later, and
  // the inactive Ghost is no piece.
  EXPECT_THAT(Tabs(), ElementsAre("All: Base1 Tree1 Rock1 Tree1"));
}

TEST_F(PuzzleTest, CopiesOfASetShareItsTabAndItsProgress) {
  AddMesh(model, "Base");
  AddMesh(AddCar("sub_Car 1"), "Puddle [water]");
  // The prefix is matched with a capital too, and a turned set stays in its kind, unlike a turned
  // single mesh.
  Node& turned = AddCar("Sub_Car 2");
  turned.SetEulerAngles({0, 90, 0});
  turned.Find("Body")->SetLocalPosition({0, 0, 2});
  Build();
  EXPECT_THAT(Tabs(), ElementsAre("A: Body1 Wheel2 Wheel", "All: Base1 Car2 Car"));
  // A quarter turn about y carries (0, 0, 2) to (2, 0, 0), and building must leave the part there.
  EXPECT_LT(glm::distance(turned.Find("Body")->Position(), Vec3(2, 0, 0)), 1e-5);
  EXPECT_TRUE(IsPainted("Car/Puddle [water]"));

  // The last two flags are missing.
  puzzle->RestoreFlags({true, true, true, true});
  // The flags run Body, Wheel, Wheel, Base, Car, Car. The shared tab is complete for either copy,
  // but no Car is placed, so Base alone counts.
  EXPECT_TRUE(turned.Get<PuzzleItem>()->IsCompleteSetItem());
  EXPECT_EQ(puzzle->CompletedCount(), 1);
  EXPECT_TRUE(IsPainted("Base"));
  EXPECT_FALSE(IsPainted("Car/Body"));
  EXPECT_EQ(Log::CountRecent("4 flags for 6 pieces"), 1);
}

TEST(PlacedFlags, OnlyAWholeBooleanArrayIsRead) {
  const std::vector flags{true, false, true};
  const std::string bytes = *Base64::Decode(QMUtility::SerializeToString(flags));
  EXPECT_EQ(QMUtility::DeserializeFromString(Base64::Encode(bytes)), flags);

  const auto with = [&bytes](std::size_t offset, char value) {
    std::string changed = bytes;
    changed[offset] = value;
    return changed;
  };
  // Three flags take 31 bytes: 27 ahead of them, the flags at offsets 27 to 29, and a closing byte
  // at 30.
  for (const std::string& damaged : {""s, bytes.substr(0, 27), bytes + bytes, with(17, 0x10), with(25, 0x7F),
                                     with(26, 0x08), with(30, 0)}) {
    EXPECT_FALSE(QMUtility::DeserializeFromString(Base64::Encode(damaged)));
  }
  EXPECT_FALSE(QMUtility::DeserializeFromString("not Base64!"));
}

TEST(PlacedFlags, DamageIsRefusedOrGivesOneFlagForEachByteOfTheArray) {
  constexpr std::size_t FrameBytes = 28;
  const std::string text = QMUtility::SerializeToString(std::vector(40, true));
  const std::string bytes = *Base64::Decode(text);
  Fuzzer fuzzer;
  int accepted = 0;
  for (int round = 0; round < Fuzzer::Rounds(2000); ++round) {
    // Odd rounds damage the Base64 text. Even rounds damage the bytes and encode them again, so
    // that the damage gets past the Base64 decoder.
    const std::string damaged = round % 2 ? fuzzer.Mutate(text) : Base64::Encode(fuzzer.Mutate(bytes));
    const auto flags = QMUtility::DeserializeFromString(damaged);
    if (!flags) continue;
    ++accepted;
    // The number of flags must match the bytes that are really there, whatever length the damaged
    // data states.
    ASSERT_EQ(flags->size() + FrameBytes, Base64::Decode(damaged)->size()) << damaged;
  }
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace kestrapine
