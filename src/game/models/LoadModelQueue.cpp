#include "game/models/LoadModelQueue.h"

#include "game/models/ModelViewer.h"

namespace kestrapine {

void LoadModelQueue::Push(ModelViewer& modelViewer) {
  queue.emplace_back(modelViewer);
  Advance();
}

void LoadModelQueue::Remove(ModelViewer& modelViewer) {
  std::erase(queue, &modelViewer);
  if (onLoading == &modelViewer) onLoading = nullptr;
  Advance();
}

void LoadModelQueue::Advance() {
  if (onLoading) return;
  // A viewer that was never shown goes with its scene without a word.
  std::erase(queue, nullptr);
  if (queue.empty()) return;
  onLoading = queue.front();
  onLoading->LoadImage();
}

}  // namespace kestrapine
