#pragma once

#include <deque>

#include "game/base/Singleton.h"

namespace kestrapine {

class PuzzleItemListItem;

/// Lets the tray's cells draw their pictures, one cell a frame, in the order that they asked.
class AsyncThumbnailManager : public Singleton<AsyncThumbnailManager> {
 public:
  void Enqueue(PuzzleItemListItem& target);
  void RemoveQueue(const PuzzleItemListItem& target);

 protected:
  void OnFrame() override;

 private:
  std::deque<Ref<PuzzleItemListItem>> queue;
};

}  // namespace kestrapine
