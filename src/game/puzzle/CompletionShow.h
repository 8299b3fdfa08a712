#pragma once

#include "engine/core/Routine.h"

namespace kestrapine {

class PuzzleManager;

/// The small celebration after the last piece: the sky darkens, the model turns under fireworks, and
/// the player may take a photograph.
class CompletionShow {
 public:
  /// To be started on the manager.
  static Routine PlayCompleteEffect(PuzzleManager& manager);

 private:
  static void GlideCamera(PuzzleManager& manager);
  static void TurnModel(PuzzleManager& manager);
  static void OfferPhotograph(PuzzleManager& manager);
};

}  // namespace kestrapine
