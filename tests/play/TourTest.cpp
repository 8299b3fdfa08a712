#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/play/steps/EditorSteps.h"
#include "tests/play/steps/MainSteps.h"
#include "tests/play/steps/PuzzleSteps.h"

namespace kestrapine {
namespace {

const std::string Camp = "0056_AutumnCamp";
const std::string Harbour = "0057_HarbourLight";

/// tools/screenshots.sh names a folder for the README's pictures.
void Pose(Player& player, const std::string& name) {
  player.ExpectReadable();
  if (const char* folder = std::getenv("KESTRAPINE_PICTURES")) {
    player.Screenshot(std::filesystem::path(folder) / (name + ".png"));
  }
}

Json Homestead() {
  const auto at = [](const std::string& diorama, const char* item, float x, float z) {
    return SavedItem(diorama + "/" + item, {x, PlateTop, z});
  };
  return {{"title", "Forest home"},
          {"items",
           {SavedItem(MediumPlate), at(Harbour, "Cottage", -0.5f, -3), at(Camp, "Maple", -3.6f, -3.4f),
            at(Camp, "Pine", -3.8f, -0.8f), at(Camp, "Birch", 3, -3.6f), at(Camp, "Camper", -2.8f, 2.6f),
            at(Camp, "Campfire", 1.6f, 1.4f), at(Camp, "Guitarist", 1.6f, 0), at(Camp, "Bush", 3.8f, -1.4f),
            at(Camp, "Fox", 3.4f, 2.4f), at(Camp, "Toadstools", 1, 3.8f)}}};
}

TEST(Tour, LeadsFromTheCatalogueThroughAPuzzleIntoTheEditor) {
  Player player = PlayerInMain({.gems = 120, .save = {{"myDioramas", Json::array({Homestead()})}}});
  TapInCatalogue(player, Harbour);
  WaitForPuzzle(player);
  OpenTab(player, "B");
  for (const char* piece : {"Cove", "Cottage", "Pine", "Pine", "Fence", "Keeper"}) {
    PlacePiece(player, TargetNamed(player, piece));
    player.Wait(1.5);
  }
  Target oak = TargetNamed(player, "Oak");
  oak.rect.y -= 22;
  Carry(player, oak);
  player.Wait(0.25);
  Pose(player, "puzzle");
  player.Release();
  player.Wait(1);

  FinishPuzzle(player);
  player.Wait(4.4);
  Pose(player, "show");
  CloseShow(player);
  LeavePuzzle(player);
  WaitForMain(player);
  player.Wait(3);
  Pose(player, "catalogue");

  OpenEditor(player);
  player.Wait(2);
  const int cottages = player.Save()["invenItems"][Harbour + "/Cottage"];
  EXPECT_EQ(cottages, 1);
  player.ScrollTo("dioramaCategoryTabList", Harbour);
  player.Tap("content/" + Harbour);
  player.Wait(2);
  Pose(player, "editor");
}

}  // namespace
}  // namespace kestrapine
