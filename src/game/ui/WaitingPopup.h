#pragma once

#include "game/ui/Popup.h"

namespace kestrapine {

class Image;

/// Holds the player back while something is under way.
class WaitingPopup : public Popup {
 public:
  static void Build(Node& node);

  /// Leaves only the spinner to be seen.
  void SetTransparent(bool transparent);

 private:
  Ref<Image> backdrop;
  Ref<Label> waitingText;
};

}  // namespace kestrapine
