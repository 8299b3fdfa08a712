/*
 * Adds three tools whose clicks act on the PuzzleManager singleton. Two of them only forward to
 * it, while the reset also wipes the saved progress of the current model.
 */
#include "game/devtools/AdminPuzzleUI.h"

#include "engine/ui/Button.h"
#include "game/data/DioramaData.h"
#include "game/player/PlayData.h"
#include "game/puzzle/PuzzleManager.h"

namespace kestrapine {
namespace {

// Drops the diorama's own state and then that of each of its items, and saves once after all
// removals.
void ForgetProgress(const std::string& id) {
  PlayData::RemoveState(id);
  for (const auto& item : DioramaData::Get(id).items) PlayData::RemoveItem(item->GetKey());
  PlayData::SaveData();
}

void ResetPuzzle() {
  PuzzleManager& manager = *PuzzleManager::Instance();
  // The progress goes before the restart, while the manager still names the puzzle. Without loaded
  // data or a puzzle there is only the restart.
  if (PlayData::IsLoaded() && manager.HasPuzzle()) ForgetProgress(manager.GetPuzzle().currentModel->name);
  manager.Restart();
}

void CompletePuzzle() {
  PuzzleManager::Instance()->ForceComplete();
}

void CompleteSubsetPuzzle() {
  PuzzleManager::Instance()->ForceSubsetComplete();
}

}  // namespace

void AdminPuzzleUI::Build(Node& parent) {
  auto& tools = AddColumn(parent, "AdminPuzzleUI").Add<AdminPuzzleUI>();
  tools.AddTool("resetPuzzleButton", "replay").onClick.Connect(&tools, ResetPuzzle);
  tools.AddTool("completeSubsetButton", "done").onClick.Connect(&tools, CompleteSubsetPuzzle);
  tools.AddTool("completePuzzleButton", "done_all").onClick.Connect(&tools, CompletePuzzle);
}

}  // namespace kestrapine
