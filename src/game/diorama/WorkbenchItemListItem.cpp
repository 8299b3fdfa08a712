/*
 * Fills a row's card from the catalogue item behind its key, and clears the card's preview when
 * the row despawns.
 */
#include "game/diorama/WorkbenchItemListItem.h"

#include "game/data/DioramaItemData.h"
#include "game/models/ModelViewer.h"

namespace kestrapine {

const DioramaItemData* WorkbenchItemData::GetItemData() const {
  return DioramaItemData::Get(key);
}

void WorkbenchItemListItem::OnInit() {
  if (const DioramaItemData* item = Data.GetItemData()) card.Show(*item);
}

void WorkbenchItemListItem::OnDespawn() {
  // Unloading also gives up the viewer's place in the load queue.
  card.modelViewer->Unload();
}

}  // namespace kestrapine
