#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "game/base/Pool.h"
#include "game/base/Singleton.h"

namespace kestrapine {

/// Plays the puzzle's effects, sized so that they look the same at any zoom.
class EffectManager : public Singleton<EffectManager> {
 public:
  Ref<Util::Pool> placeFxPool;
  std::shared_ptr<const Node> CompleteFxPrefab;
  /// The camera size at which the effects have the size that they were made in.
  float defaultCameraOrthSize = 16;

  /// Adds the manager with its templates to a scene.
  static void Build(Node& sceneRoot);

  void PlayPlaceFx(const Node& target, const Bounds& totalBounds);
  void PlayCompleteFx(Node& target);
};

}  // namespace kestrapine
