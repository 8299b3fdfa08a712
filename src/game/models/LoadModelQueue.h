#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace kestrapine {

class ModelViewer;

/// Gives the waiting previews their turns, so that no frame draws more than one.
class LoadModelQueue {
 public:
  static void Push(ModelViewer& modelViewer);
  static void Remove(ModelViewer& modelViewer);

 private:
  static void Advance();

  static inline std::vector<Ref<ModelViewer>> queue;
  static inline Ref<ModelViewer> onLoading;
};

}  // namespace kestrapine
