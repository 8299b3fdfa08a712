/*
 * Keeps waiting cells in a queue, from which OnFrame takes the front one.
 */
#include "game/puzzle/AsyncThumbnailManager.h"

#include <algorithm>

#include "game/puzzle/PuzzleItemListItem.h"

namespace kestrapine {

void AsyncThumbnailManager::Enqueue(PuzzleItemListItem& target) {
  // A cell that is already waiting keeps its place.
  if (std::find(queue.begin(), queue.end(), &target) == queue.end()) queue.emplace_back(target);
}

void AsyncThumbnailManager::RemoveQueue(const PuzzleItemListItem& target) {
  std::erase(queue, &target);
}

void AsyncThumbnailManager::OnFrame() {
  if (queue.empty()) return;
  const Ref<PuzzleItemListItem> cell = queue.front();
  // Removed before it draws, so a request made meanwhile queues it anew.
  queue.pop_front();
  cell->InitTextures();
}

}  // namespace kestrapine
