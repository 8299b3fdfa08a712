/*
 * Reports the open puzzle: progress, the model's area, tabs, special items and the pieces of the
 * current group still to be placed. Tabs and list cells carry their interface paths, the same form
 * that "tap" matches against.
 */
#include "drive/Command.h"
#include "drive/UiPath.h"
#include "game/models/MeshBoundsHelper.h"
#include "game/puzzle/PuzzleItemListItem.h"
#include "game/puzzle/PuzzleManager.h"
#include "game/puzzle/PuzzleUI.h"
#include "game/puzzle/SetItemTabButtonList.h"

namespace kestrapine::drive {
namespace {

// A piece with no cell in the list gets a null "cell" and is not placeable. One with a cell must
// also be visible.
Json Describe(const PuzzleItem& item, const PuzzleUI& ui) {
  const PuzzleItemListItem* cell = ui.FindListItem(item);
  return {{"name", item.GetNode().name},
          {"rect", ToJson(item.rect)},
          {"placeable", cell && item.isVisible},
          {"cell", cell ? Json(UiPath(cell->GetNode())) : Json()}};
}

const Command pieces("pieces", [](Call& call) {
  PuzzleManager* manager = Scenes::Find<PuzzleManager>();
  // The manager can be in the scene with no puzzle open, so this must pass before GetPuzzle is
  // used.
  if (!manager || !manager->HasPuzzle()) throw std::runtime_error("no puzzle is open");
  const ItemGroupData* shown = manager->CurrentItemGroup();
  call.answer["placed"] = manager->GetPuzzle().CompletedCount();
  call.answer["total"] = manager->GetPuzzle().TotalCount();
  // There may be no current group. The tab is then null and the targets stay empty.
  call.answer["tab"] = shown ? Json(shown->name) : Json();
  call.answer["model"] = ToJson(MeshBoundsHelper::GetRect(*manager->GetPuzzle().currentModel));

  Json& tabs = call.answer["tabs"] = Json::array();
  for (const SetItemTabButton* tab : manager->ui->setItemTabButtonList->GetList()) {
    tabs.push_back({{"name", tab->Data->name},
                    {"path", UiPath(tab->GetNode())},
                    {"complete", tab->Data->IsCompleted()}});
  }
  Json& specials = call.answer["specials"] = Json::array();
  for (const SpecialItemData& special : manager->GetPuzzle().specialItemDataList) {
    // Inside this loop the name means the special item's own flag and hides the group of the same
    // name. An item that is not shown gets a null rect.
    const bool shown = special.target->IsActiveInHierarchy();
    specials.push_back({{"name", special.target->name},
                        {"key", special.key},
                        {"owned", special.IsOwned()},
                        {"shown", shown},
                        {"rect", shown ? ToJson(MeshBoundsHelper::GetRect(*special.target)) : Json()}});
  }
  Json& targets = call.answer["targets"] = Json::array();
  // This is the group again, not the loop's flag. The empty array is already in the answer, so
  // "targets" is present either way.
  if (!shown) return;
  for (const PuzzleItem* item : shown->items) {
    if (!item->isCompleted) targets.push_back(Describe(*item, *manager->ui));
  }
});

}  // namespace
}  // namespace kestrapine::drive
